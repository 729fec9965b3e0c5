#pragma once
#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "services/ClassAdSettings.h"

class ClassAdProvider;
class ClassRewardedAd;

// Keeps one rewarded advert loaded at all times: it loads one at start, loads a fresh one some
// seconds after each show and retries some seconds after each failed load, and turns the
// advert's notices into the game's bus events.
class ClassAdMobeReward : public px::Behaviour {
    PX_BEHAVIOUR(ClassAdMobeReward, px::Behaviour)
public:
    static const std::string ON_REWARD_AD_FAILED_TO_SHOW;
    static const std::string ON_REWARD_AD_CLOSED;
    static const std::string ON_REWARD_AD_ERNED;

    std::shared_ptr<ClassRewardedAd> rewardedAd;
    float delayLoadAfterClosed = 20.0f;
    float delayLoadAfterFailed = 20.0f;
    float delayShow = 120.0f;
    float lastTimeAdsShowed = -120.0f;

    void init(ClassAdProvider* provider, const ClassAdSettings& settings);
    void createAndLoad();
    void tryShowAd();
    bool isRewardedAdLoaded() const;

private:
    void handleOnAdLoaded();
    void handleOnAdFailedToLoad(const std::string& error);
    void handleRewarded(const std::string& type, double amount);
    void handleOnAdClosed();
    void post(const std::string& name);

    ClassAdProvider* provider_ = nullptr;
    ClassAdSettings settings_;
};

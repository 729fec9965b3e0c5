/*
 * Runs a repeating cycle around one rewarded advert. init stores the provider and settings and
 * starts the first createAndLoad; after that the advert's own notices drive the cycle, since a
 * failed load and a close each schedule createAndLoad again after their delay. tryShowAd shows the
 * advert if it is loaded and otherwise posts a failure event, while the reward and the close are
 * posted when their notices arrive. init has to come first: without a provider createAndLoad
 * returns at once.
 */
#include "services/ClassAdMobeReward.h"

#include "core/ClassDelay.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "services/ClassAdProvider.h"
#include "services/ClassRewardedAd.h"

const std::string ClassAdMobeReward::ON_REWARD_AD_FAILED_TO_SHOW = "ON_REWARD_AD_FAILED_TO_SHOW";
const std::string ClassAdMobeReward::ON_REWARD_AD_CLOSED = "ON_REWARD_AD_CLOSED";
const std::string ClassAdMobeReward::ON_REWARD_AD_ERNED = "ON_REWARD_AD_ERNED";

PX_REGISTER(ClassAdMobeReward) {
    PX_FIELD(delayLoadAfterClosed);
    PX_FIELD(delayLoadAfterFailed);
    PX_FIELD(delayShow);
    PX_OP(createAndLoad);
}

void ClassAdMobeReward::init(ClassAdProvider* provider, const ClassAdSettings& settings) {
    px::logInfo("ClassAdMobeReward", "init");
    provider_ = provider;
    settings_ = settings;
    // Puts the last show a full delayShow in the past: with 120 this gives -120, so at time 0 the
    // 120 seconds already count as passed.
    lastTimeAdsShowed = -delayShow;
    createAndLoad();
}

void ClassAdMobeReward::createAndLoad() {
    px::logInfo("ClassAdMobeReward", "createAndLoad");
    if (!provider_)
        return;
    // The unit is chosen again on each load, so a change of the test switch reaches the next
    // advert, not the current one.
    const std::string& unit =
        ClassSharePrefs::IsAdTest() == 1 ? settings_.testRewardedUnitId : settings_.rewardedUnitId;
    // The notices reach this holder only while it lives: a dead holder's advert says nothing.
    px::Handle<ClassAdMobeReward> self = this;
    // The new advert replaces the old pointer, which gives up this holder's share of the previous
    // one.
    rewardedAd = provider_->createRewardedAd(unit);
    if (!rewardedAd)
        return;
    // The notices are set before load, so an answer that comes while load is still running is not
    // lost.
    rewardedAd->setNotices({
        .loaded =
            [self] {
                if (ClassAdMobeReward* h = self.get())
                    h->handleOnAdLoaded();
            },
        .failedToLoad =
            [self](const std::string& error) {
                if (ClassAdMobeReward* h = self.get())
                    h->handleOnAdFailedToLoad(error);
            },
        .earnedReward =
            [self](const std::string& type, double amount) {
                if (ClassAdMobeReward* h = self.get())
                    h->handleRewarded(type, amount);
            },
        .closed =
            [self] {
                if (ClassAdMobeReward* h = self.get())
                    h->handleOnAdClosed();
            },
    });
    rewardedAd->load(settings_.testDeviceId);
}

bool ClassAdMobeReward::isRewardedAdLoaded() const {
    return rewardedAd && rewardedAd->isLoaded();
}

void ClassAdMobeReward::handleOnAdLoaded() {
    px::logInfo("ClassAdMobeReward", "HandleOnAdLoaded!");
}

void ClassAdMobeReward::handleOnAdFailedToLoad(const std::string& error) {
    px::logInfo("ClassAdMobeReward", "HandleOnAdFailedToLoad! ", "error", error, "retryAfter",
                delayLoadAfterFailed);
    // The retry goes through createAndLoad, which makes a new advert instead of reusing the failed
    // one. If loads keep failing, the default delay leaves 20 seconds between a failure and the
    // next try.
    ClassDelay::delaySecondCallBack(this, delayLoadAfterFailed,
                                    {this, &ClassAdMobeReward::createAndLoad});
}

void ClassAdMobeReward::handleRewarded(const std::string& type, double amount) {
    px::logInfo("ClassAdMobeReward", "HandleRewarded!", "amount", amount, "type", type);
    lastTimeAdsShowed = float(px::World::get().unscaledTime());
    post(ON_REWARD_AD_ERNED);
}

void ClassAdMobeReward::handleOnAdClosed() {
    px::logInfo("ClassAdMobeReward", "HandleOnAdClosed!", "reloadAfter", delayLoadAfterClosed);
    post(ON_REWARD_AD_CLOSED);
    ClassDelay::delaySecondCallBack(this, delayLoadAfterClosed,
                                    {this, &ClassAdMobeReward::createAndLoad});
}

void ClassAdMobeReward::tryShowAd() {
    px::logInfo("ClassAdMobeReward", "tryShowAd");
    if (isRewardedAdLoaded()) {
        px::logInfo("ClassAdMobeReward", "tryShowAd", "result", "show!");
        rewardedAd->show();
        lastTimeAdsShowed = float(px::World::get().unscaledTime());
        return;
    }
    px::logInfo("ClassAdMobeReward", "tryShowAd", "result",
                rewardedAd ? "not loaded!" : "rewardedAd==null!");
    // Whoever waits on the bus gets this event in place of the reward and close events; no load is
    // started from here.
    post(ON_REWARD_AD_FAILED_TO_SHOW);
}

void ClassAdMobeReward::post(const std::string& name) {
    // Without a bus the event is dropped, and the advert cycle goes on.
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(name, this);
}

#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassAdMobeReward;
class ClassAdProvider;

// The advert service: one instance that outlives scene changes, made from the template "adMob"
// on first use. It initialises the advertising facility once and keeps a rewarded advert loaded
// for the continue offer.
class ClassAdMob : public px::Behaviour {
    PX_BEHAVIOUR(ClassAdMob, px::Behaviour)
public:
    static constexpr const char* kTemplate = "templates/adMob";

    px::Handle<ClassAdMobeReward> adMobeReward;
    bool isInitialized = false;

    static ClassAdMob* GetI();
    // A platform's own advertising facility; nullptr goes back to the local one on the service's
    // object. The caller keeps it alive while it is in use.
    static void SetProvider(ClassAdProvider* provider);

    void awake() override;
    void onDestroy() override;
    // Safe to call again: the facility is initialised once.
    void init();
    void showRewardedAd();
    // Writes the service's state to the log when advert debugging is on.
    void testVisibleConsol();

private:
    static px::Handle<ClassAdMob> m_Instance;
    static ClassAdProvider* provider_;
    ClassAdProvider* provider();
    void loadAds();
};

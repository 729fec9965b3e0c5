/*
 * Holds the single advert service, creating it on first use and keeping it across scene loads.
 * init prepares the provider and, one frame later, loadAds reads the settings and hands both to
 * the reward holder, through which showRewardedAd works. A provider set from outside takes
 * precedence over the local one on the object.
 */
#include "services/ClassAdMob.h"

#include "core/ClassDelay.h"
#include "core/ClassFlags.h"
#include "core/ClassSharePrefs.h"
#include "platform/data/DataError.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "services/ClassAdMobeReward.h"
#include "services/ClassAdSettings.h"
#include "services/ClassLocalAdProvider.h"

px::Handle<ClassAdMob> ClassAdMob::m_Instance;
ClassAdProvider* ClassAdMob::provider_ = nullptr;

PX_REGISTER(ClassAdMob) {
    PX_FIELD(adMobeReward);
    PX_OP(init);
    PX_OP(testVisibleConsol);
}

ClassAdMob* ClassAdMob::GetI() {
    if (ClassAdMob* alive = m_Instance.get())
        return alive;
    px::World& world = px::World::get();
    px::Object* o = world.cloneTemplate(kTemplate);
    ClassAdMob* service = o ? o->getBehaviour<ClassAdMob>() : nullptr;
    if (!service) {
        // Without its template the service still works, with the local adverts' defaults.
        px::logError("ClassAdMob", "GetI", "template", kTemplate, "problem", "missing");
        // A clone that lacks the service is discarded before a plain object is built in its place.
        if (o)
            world.destroy(o);
        o = world.createObject("adMob");
        // The holder and the local provider are added before the service, so they are already
        // there when its awake looks for the holder.
        o->addBehaviour<ClassAdMobeReward>();
        o->addBehaviour<ClassLocalAdProvider>();
        service = o->addBehaviour<ClassAdMob>();
    }
    world.keepAcrossLoads(o);
    m_Instance = service;
    return service;
}

void ClassAdMob::SetProvider(ClassAdProvider* provider) {
    // Only the pointer is stored, so the provider must outlive its use here. Null goes back to the
    // local provider.
    provider_ = provider;
}

void ClassAdMob::awake() {
    Super::awake();
    px::logInfo("ClassAdMob", "awake", "object", object()->name());
    m_Instance = this;
    // A holder set in scene data is kept; the object is searched only when the field is empty.
    if (!adMobeReward)
        adMobeReward = getBehaviour<ClassAdMobeReward>();
}

void ClassAdMob::onDestroy() {
    // The instance is left alone when it points to another living service.
    if (m_Instance.get() == this || !m_Instance)
        m_Instance = {};
    Super::onDestroy();
}

ClassAdProvider* ClassAdMob::provider() {
    if (provider_)
        return provider_;
    return getBehaviour<ClassLocalAdProvider>();
}

void ClassAdMob::init() {
    if (isInitialized)
        return;
    px::logInfo("ClassAdMob", "init");
    if (ClassAdProvider* p = provider())
        p->initialize({});
    // The flag below is set before loadAds has run, so isInitialized does not mean that adverts
    // are loaded.
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassAdMob::loadAds});
    m_Instance = this;
    isInitialized = true;
}

void ClassAdMob::loadAds() {
    ClassSharePrefs::DebugAds();  // also switches the advert debug output
    testVisibleConsol();
    ClassAdSettings settings;
    try {
        settings = ClassAdSettings::Load();
    } catch (const px::DataError& e) {
        // Broken settings leave the game without adverts, never without a game.
        px::logError("ClassAdMob", "loadAds", "problem", e.what());
        return;
    }
    // The local mode is set before the holder is initialised, so the provider it receives already
    // has it.
    if (auto* local = getBehaviour<ClassLocalAdProvider>())
        local->mode = settings.localMode;
    if (ClassAdMobeReward* holder = adMobeReward.get())
        holder->init(provider(), settings);
}

void ClassAdMob::showRewardedAd() {
    // Without a holder the request does nothing.
    if (ClassAdMobeReward* holder = adMobeReward.get())
        holder->tryShowAd();
}

void ClassAdMob::testVisibleConsol() {
    if (!ClassFlags::IsDebugAdMob)
        return;
    const ClassAdMobeReward* holder = adMobeReward.get();
    // A missing holder is logged as not loaded.
    px::logInfo("ClassAdMob", "testVisibleConsol", "isInitialized", isInitialized, "isLoaded",
                holder && holder->isRewardedAdLoaded());
}

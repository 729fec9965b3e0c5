/*
 * Makes adverts that play on this machine and drives them frame by frame. createRewardedAd hands
 * the caller the shared pointer and keeps only a weak one, so an advert lives as long as its owner
 * holds it; update ticks those that are still held.
 */
#include "services/ClassLocalAdProvider.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "services/ClassLocalRewardedAd.h"

PX_REGISTER(ClassLocalAdProvider) {
    PX_FIELD(mode);
    PX_FIELD(loadSeconds);
    PX_FIELD(showSeconds);
    PX_FIELD(closeEarlySeconds);
    PX_FIELD(closeAfterRewardSeconds);
    PX_FIELD(prefAdPanel);
}

void ClassLocalAdProvider::initialize(std::function<void()> done) {
    if (done)
        done();
}

std::shared_ptr<ClassRewardedAd> ClassLocalAdProvider::createRewardedAd(const std::string& unitId) {
    ClassLocalRewardedAd::Setup setup;
    // The settings are copied, so a later change to them reaches only adverts made afterwards.
    setup.mode = mode;
    setup.loadSeconds = loadSeconds;
    setup.showSeconds = showSeconds;
    setup.closeEarlySeconds = closeEarlySeconds;
    setup.closeAfterRewardSeconds = closeAfterRewardSeconds;
    setup.prefAdPanel = prefAdPanel;
    auto ad = std::make_shared<ClassLocalRewardedAd>(unitId, setup);
    ads_.push_back(ad);
    return ad;
}

void ClassLocalAdProvider::update() {
    std::erase_if(ads_, [](const auto& weak) { return weak.expired(); });
    // Unscaled time, so slowing or pausing the game's clock does not hold up an advert.
    const float delta = px::World::get().unscaledDeltaTime();
    // A copy, and each advert held while it ticks: a notice may make or drop adverts.
    for (const auto& weak : std::vector(ads_))
        if (std::shared_ptr<ClassLocalRewardedAd> ad = weak.lock())
            ad->tick(delta);
}

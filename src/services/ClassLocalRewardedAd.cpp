/*
 * Plays one advert as a set of states moved on by tick: load begins the wait that ends in Loaded
 * or Failed, and show puts up the panel and begins the countdown that ends in close. One clock
 * serves both waits, so load and show each set it back to zero. The state changes before the
 * matching notice goes out, so a listener that calls back into the advert meets the new state.
 */
#include "services/ClassLocalRewardedAd.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "services/ClassLocalAdPanel.h"

ClassLocalRewardedAd::ClassLocalRewardedAd(std::string unitId, Setup setup)
    : unitId_(std::move(unitId)), setup_(std::move(setup)) {}

// No closed notice is sent on this path, and the world is checked because an advert can outlive
// it.
ClassLocalRewardedAd::~ClassLocalRewardedAd() {
    // A dropped advert takes its panel with it.
    if (px::Object* o = panelObject_.get())
        if (px::World* world = px::World::current())
            world->destroy(o);
}

void ClassLocalRewardedAd::load(const std::string& testDeviceId) {
    px::logInfo("ClassLocalRewardedAd", "load", "unitId", unitId_, "testDevice", testDeviceId,
                "mode", setup_.mode);
    state_ = State::Loading;
    clock_ = 0.0f;
}

void ClassLocalRewardedAd::show() {
    if (state_ != State::Loaded)
        return;
    px::World* world = px::World::current();
    px::Object* o = world && !setup_.prefAdPanel.empty()
                        ? world->cloneTemplate(setup_.prefAdPanel.path)
                        : nullptr;
    // Without a panel the advert stays Loaded and sends no notice, so show can be tried again.
    if (!o) {
        px::logWarning("ClassLocalRewardedAd", "show", "problem", "no advert panel");
        return;
    }
    world->keepAcrossLoads(o);
    panelObject_ = o;
    state_ = State::Showing;
    clock_ = 0.0f;
    isRewarded_ = false;
    if (ClassLocalAdPanel* p = panel())
        p->showProgress(setup_.showSeconds, 0.0f, false);
}

// Null means either that the panel object is gone or that it holds no ClassLocalAdPanel;
// tickShowing ends the advert in both cases.
ClassLocalAdPanel* ClassLocalRewardedAd::panel() const {
    px::Object* o = panelObject_.get();
    return o ? o->getBehaviourInChildren<ClassLocalAdPanel>() : nullptr;
}

void ClassLocalRewardedAd::tick(float unscaledDelta) {
    clock_ += std::max(0.0f, unscaledDelta);
    if (state_ == State::Loading)
        tickLoading();
    else if (state_ == State::Showing)
        tickShowing();
}

void ClassLocalRewardedAd::tickLoading() {
    // In "never" mode the advert stays in Loading however long it is ticked; "fail" still waits
    // out loadSeconds first.
    if (setup_.mode == "never" || clock_ < setup_.loadSeconds)
        return;
    if (setup_.mode == "fail") {
        state_ = State::Failed;
        if (notices_.failedToLoad)
            notices_.failedToLoad("no fill");
        return;
    }
    state_ = State::Loaded;
    if (notices_.loaded)
        notices_.loaded();
}

void ClassLocalRewardedAd::tickShowing() {
    ClassLocalAdPanel* p = panel();
    // The panel went with its scene or the player closed it: the advert ends where it is.
    if (!p || p->isCloseRequested) {
        close();
        return;
    }
    // Tested before the reward, so one long frame that passes both marks gives none. With the
    // defaults the advert ends at 1.5 seconds, short of the 5 it needs.
    if (setup_.mode == "close-early" && clock_ >= setup_.closeEarlySeconds) {
        close();
        return;
    }
    // isRewarded_ keeps the reward to one a showing. With the defaults it comes at 5 seconds and
    // the panel closes by itself at 6.
    if (!isRewarded_ && clock_ >= setup_.showSeconds) {
        isRewarded_ = true;
        p->showProgress(setup_.showSeconds, setup_.showSeconds, true);
        if (notices_.earnedReward)
            notices_.earnedReward("continue", 1.0);
        return;
    }
    if (isRewarded_) {
        if (clock_ >= setup_.showSeconds + setup_.closeAfterRewardSeconds)
            close();
        return;
    }
    p->showProgress(setup_.showSeconds, clock_, false);
}

void ClassLocalRewardedAd::close() {
    state_ = State::Closed;
    if (px::Object* o = panelObject_.get())
        px::World::get().destroy(o);
    // Cleared before the notice, so a listener that loads the advert again finds no old panel
    // attached.
    panelObject_ = {};
    if (notices_.closed)
        notices_.closed();
}

/*
 * Carries a sign-in from the press, or from start-up, to the services panel. Both ways meet in
 * signIn, which locks the button and waits some frames before authenticateNow asks the service;
 * the answer comes back through onAuthenticated, which unlocks it. isAutomaticConnect is the state
 * shared along this path: it remembers who began the sign-in and decides whether success opens the
 * panel. While the panel is up the listed controls are hidden, and its hide callback brings them
 * back.
 */
#include "services/ClassButtonGooglePlay.h"

#include "core/ClassDelay.h"
#include "core/ClassSharePrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "services/ClassGameServices.h"
#include "services/ClassPanelGooglePlay.h"

PX_REGISTER(ClassButtonGooglePlay) {
    PX_FIELD(panelGooglePlay);
    PX_FIELD(canvas);
    PX_FIELD(arrHideOnPress);
    PX_OP(tryGameCenterActivate);
}

void ClassButtonGooglePlay::start() {
    ClassBaseButton::start();
    if (ClassSharePrefs::GooglePlayWasAutorize() == 1 &&
        !ClassGameServices::GetI().isAuthenticated()) {
        // Set before signIn, because onAuthenticated reads it later to keep the panel closed when
        // the player did not press anything.
        isAutomaticConnect = true;
        signIn();
    }
}

void ClassButtonGooglePlay::tryGameCenterActivate() {
    // A press clears the mark left by an automatic sign-in, so this time success opens the panel.
    isAutomaticConnect = false;
    if (ClassGameServices::GetI().isAuthenticated())
        onAuthenticated(true);
    else
        signIn();
}

void ClassButtonGooglePlay::signIn() {
    // The button stays locked from here until the answer, through the wait of 20 frames as well,
    // so a second press cannot start another sign-in.
    setInteractable(false);
    ClassDelay::delayFramesCallBack(this, kStepsBeforeAuthenticate,
                                    {this, &ClassButtonGooglePlay::authenticateNow});
}

void ClassButtonGooglePlay::authenticateNow() {
    // The answer may come after the button is gone (a scene change): it is then dropped.
    px::Handle<ClassButtonGooglePlay> self(this);
    ClassGameServices::GetI().authenticate([self](bool isSuccess) {
        if (ClassButtonGooglePlay* button = self.get())
            button->onAuthenticated(isSuccess);
    });
}

void ClassButtonGooglePlay::onAuthenticated(bool isSuccess) {
    // Unlocked before the result is looked at, so the player can try again after a failure.
    setInteractable(true);
    if (!isSuccess) {
        px::logWarning("ClassButtonGooglePlay", "onAuthenticated", "result",
                       "Authentication failed");
        return;
    }
    // Stored only on success; start reads it in later runs to sign in without a press.
    ClassSharePrefs::GooglePlayWasAutorize(1);
    if (!isAutomaticConnect)
        showPanel();
}

void ClassButtonGooglePlay::showPanel() {
    if (panelGooglePlay.empty())
        return;
    px::Object* parent = canvas.get();
    if (!parent) {
        // With no canvas set, climbs from the button's own object to the topmost one and uses that
        // as the parent.
        parent = object();
        while (parent->parent())
            parent = parent->parent();
    }
    px::Object* clone = nullptr;
    try {
        clone = world().cloneTemplate(panelGooglePlay.path, parent);
    } catch (const std::exception& e) {
        px::logError("ClassButtonGooglePlay", "showPanel", "template", panelGooglePlay.path,
                     "problem", e.what());
        return;
    }
    ClassPanelGooglePlay* panel = clone ? clone->getBehaviour<ClassPanelGooglePlay>() : nullptr;
    if (!panel)
        return;
    // The way back is set before the controls are hidden, and both happen only once a panel is
    // found; otherwise the controls could stay hidden with nothing to restore them.
    panel->funcOnHide = {this, &ClassButtonGooglePlay::showHidden};
    for (const auto& handle : arrHideOnPress)
        if (px::Object* o = handle.get())
            o->setActive(false);
}

void ClassButtonGooglePlay::showHidden() {
    for (const auto& handle : arrHideOnPress)
        if (px::Object* o = handle.get())
            o->setActive(true);
}

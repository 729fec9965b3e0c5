/*
 * Leads from a press to the services panel: once the player counts as signed in, onSignedIn clones
 * the panel, hides the listed objects and hands over panelClosed to bring them back.
 * isAutomaticConnect tells it whether start or a press began the sign-in, and an automatic one
 * does not open the panel.
 */
#include "ui/ClassButtonGooglePlay.h"

#include "core/ClassSharePrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "services/ClassGameServices.h"
#include "ui/ClassBaseMovePanel.h"

PX_REGISTER(ClassButtonGooglePlay) {
    PX_FIELD(panelGooglePlay);
    PX_FIELD(arrHideOnPress);
    PX_OP(tryGameCenterActivate);
}

void ClassButtonGooglePlay::start() {
    Super::start();
    // Only a stored 1, written by an earlier onSignedIn, makes start try by itself.
    if (ClassSharePrefs::GooglePlayWasAutorize() == 1 &&
        !ClassGameServices::GetI().isAuthenticated()) {
        isAutomaticConnect = true;
        signIn();
    }
}

void ClassButtonGooglePlay::tryGameCenterActivate() {
    // start may have left this set, and onSignedIn would then return before opening the panel.
    isAutomaticConnect = false;
    if (ClassGameServices::GetI().isAuthenticated()) {
        onSignedIn();
        return;
    }
    signIn();
}

// The services in use sign the player in themselves (the local ones always count as signed in);
// a sign-in that did not happen leaves the button usable.
void ClassButtonGooglePlay::signIn() {
    if (ClassGameServices::GetI().isAuthenticated()) {
        onSignedIn();
        return;
    }
    px::logWarning("ClassButtonGooglePlay", "signIn", "result", "Authentication failed");
    setInteractable(true);
}

void ClassButtonGooglePlay::onSignedIn() {
    setInteractable(true);
    ClassSharePrefs::GooglePlayWasAutorize(1);
    if (isAutomaticConnect || panelGooglePlay.empty())
        return;
    px::Object* made = world().cloneTemplate(panelGooglePlay.path, screenRoot());
    ClassBaseMovePanel* panel = made ? made->getBehaviour<ClassBaseMovePanel>() : nullptr;
    if (!panel)
        return;
    // The objects are hidden only after a panel was found, because its closing callback is what
    // shows them again; hidden earlier, they would stay so after a failed clone.
    setHidden(true);
    panel->show({this, &ClassButtonGooglePlay::panelClosed});
}

void ClassButtonGooglePlay::panelClosed() {
    setHidden(false);
}

void ClassButtonGooglePlay::setHidden(bool hidden) {
    for (const px::Handle<px::Object>& handle : arrHideOnPress)
        if (px::Object* o = handle.get())
            o->setActive(!hidden);
}

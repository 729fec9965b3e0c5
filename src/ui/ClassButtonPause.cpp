/*
 * Turns a press, the back key, a lost focus or an application pause into a single pause panel.
 * Opening it clones the template, moves the mix to the pause snapshot and hides the button;
 * onPanelHided, passed to the panel as its callback, undoes this. isPauseShown stays true in
 * between, so further requests are dropped.
 */
#include "ui/ClassButtonPause.h"

#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "ui/ClassPanelLevelPause2.h"

PX_REGISTER(ClassButtonPause) {
    PX_FIELD(heroControlManager);
    PX_FIELD(prefPanelLevelPause);
    PX_FIELD(mixerSnapshotPause);
    PX_FIELD(mixerSnapshotStart);
    PX_FIELD(panelParent);
    PX_OP(showPanelLevelPause);
}

void ClassButtonPause::update() {
    const px::Input* input = px::Input::current();
    if (input && input->keyWentDown("back"))
        askForPause();
}

void ClassButtonPause::onApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        askForPause();
}

void ClassButtonPause::onApplicationPause(bool paused) {
    if (paused)
        askForPause();
}

void ClassButtonPause::askForPause() {
    if (isPauseShown || !object()->activeInHierarchy())
        return;
    showPanelLevelPause();
}

void ClassButtonPause::showPanelLevelPause() {
    // A press comes here without passing askForPause, so the flag is tested again.
    if (isPauseShown)
        return;
    px::World& w = world();
    px::Object* parent = panelParent ? panelParent.get() : object()->parent();
    px::Object* o =
        prefPanelLevelPause.empty() ? nullptr : w.cloneTemplate(prefPanelLevelPause.path, parent);
    ClassPanelLevelPause2* panel = o ? o->getBehaviour<ClassPanelLevelPause2>() : nullptr;
    // Tested before the mix, the flag and the button are touched, so a failed clone leaves the
    // level as it was. A clone that lacks the panel behaviour is destroyed rather than left in the
    // scene.
    if (!panel) {
        px::logError("ClassButtonPause", "showPanelLevelPause", "prefPanelLevelPause",
                     prefPanelLevelPause.path, "problem", "no pause panel in the template");
        if (o)
            w.destroy(o);
        return;
    }
    px::AudioEngine::get().mixer().transitionTo(mixerSnapshotPause, kSnapshotSeconds);
    isPauseShown = true;
    panel->show({this, &ClassButtonPause::onPanelHided});
    object()->setActive(false);
}

void ClassButtonPause::onPanelHided() {
    // After a death during the pause there is no hero to go on with: the button waits for the
    // next one (the level shows it again).
    const ClassHeroControlManager* manager = heroControlManager.get();
    if (manager && manager->hero)
        object()->setActive(true);
    px::AudioEngine::get().mixer().transitionTo(mixerSnapshotStart, kSnapshotSeconds);
    // Cleared with or without a hero; otherwise a button shown again for the next hero would
    // refuse every request to pause.
    isPauseShown = false;
}

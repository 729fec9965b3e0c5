#include "core/ClassGameController.h"

#include "core/ClassDeviceRating.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "services/ClassAdMob.h"
#include "services/ClassLinksAndNavigation.h"

const std::string ClassGameController::OPEN_LEVELS = "OPEN_LEVELS";

PX_REGISTER(ClassGameController) {
    PX_FIELD(buttonPause);
}

void ClassGameController::awake() {
    px::PrefsStore::current().setInt(OPEN_LEVELS, 0);
    if (!ClassDeviceRating::IsDone)
        ClassDeviceRating::SetRating();
}

void ClassGameController::start() {
    if (ClassAdMob* adverts = ClassAdMob::GetI())
        adverts->init();
}

void ClassGameController::update() {
    const px::Input* input = px::Input::current();
    if (!input || !input->keyWentDown("back") || isBackWas)
        return;
    // On a desktop Escape is the back key, and a player pressing it in a running level wants the
    // pause (the pause button and its panel answer it themselves); only where no pause can be
    // had does it leave the level.
    if (pauseIsAtHand())
        return;
    isBackWas = true;
    if (ClassLinksAndNavigation::IsGoToLevelFromMenu)
        ClassLinksAndNavigation::MainMenu();
    else
        ClassLinksAndNavigation::Selector(true);
}

void ClassGameController::onApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        askForPause();
}

void ClassGameController::onApplicationPause(bool paused) {
    if (paused)
        askForPause();
}

bool ClassGameController::pauseIsAtHand() const {
    const px::Object* button = buttonPause.get();
    const bool buttonShown = button && button->activeInHierarchy();
    const bool paused = px::Time::timeScale() == 0.0f;
    return buttonShown || paused;
}

void ClassGameController::askForPause() {
    px::Object* button = buttonPause.get();
    if (!button || !button->activeInHierarchy())
        return;
    button->sendMessage(kOpenPauseOperation);
}

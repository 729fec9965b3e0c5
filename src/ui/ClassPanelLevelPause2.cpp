/*
 * Stops the game while the pause panel rests open and lets it go before the panel closes. Once the
 * base class has opened the panel, onShow arms the veil and sets the time scale to 0; hide or
 * onDestroy sets it back to 1. isGamePaused_ lets both switches be called repeatedly, so each
 * TIME_SCALE_0 notice is answered by a single TIME_SCALE_1.
 */
#include "ui/ClassPanelLevelPause2.h"

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/devtools/ClassAutoTester.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "ui/ClassPelenaPanel.h"
#include "ui/ClassSceneNames.h"

PX_REGISTER(ClassPanelLevelPause2) {
    PX_FIELD(panelExitGame);
    PX_FIELD(pelenaPanel);
    PX_FIELD(n);
    PX_FIELD(debugButtion);
    PX_OP(pressSelector);
    PX_OP(pressExit);
    PX_OP(pressReplay);
    PX_OP(pressVisibleDebugButtons);
    PX_OP(pressAutoTest);
}

void ClassPanelLevelPause2::start() {
    Super::start();
    if (px::Object* group = debugButtion.get())
        group->setActive(ClassSharePrefs::IsShowDebugButtons());
}

void ClassPanelLevelPause2::update() {
    // Escape closes the pause it opened, once the panel rests open.
    const px::Input* input = px::Input::current();
    if (isGamePaused_ && input && input->keyWentDown("back"))
        hide();
}

void ClassPanelLevelPause2::onShow() {
    Super::onShow();
    // The veil gets its action only now and loses it in hide, so taps on it count just while the
    // panel rests open.
    if (ClassPelenaPanel* veil = pelenaPanel.get())
        veil->callOnPress({this, &ClassPanelLevelPause2::hide});
    pauseGame();
}

void ClassPanelLevelPause2::hide() {
    // A close asked for while the panel is still moving is dropped, not queued.
    if (isProcess)
        return;
    resumeGame();
    if (ClassPelenaPanel* veil = pelenaPanel.get())
        veil->action = {};
    Super::hide();
}

// A panel taken away with its scene (a load from one of its buttons) never leaves the next
// scene standing still.
void ClassPanelLevelPause2::onDestroy() {
    resumeGame();
    Super::onDestroy();
}

void ClassPanelLevelPause2::pauseGame() {
    if (isGamePaused_)
        return;
    isGamePaused_ = true;
    px::Time::setTimeScale(0.0f);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::TIME_SCALE_0, this);
}

void ClassPanelLevelPause2::resumeGame() {
    if (!isGamePaused_)
        return;
    isGamePaused_ = false;
    px::Time::setTimeScale(1.0f);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::TIME_SCALE_1, this);
}

void ClassPanelLevelPause2::pressSelector() {
    // The load is asked for first. Should hide be dropped because the panel is moving, onDestroy
    // still resumes the game when the scene goes.
    ClassSceneNames::Load(ClassSceneNames::Selector);
    hide();
}

void ClassPanelLevelPause2::pressExit() {
    if (panelExitGame.empty()) {
        px::logWarning("ClassPanelLevelPause2", "pressExit", "panelExitGame", "none");
        return;
    }
    // The question is placed beside this panel under the same parent. This panel stays open, so
    // the game stays paused behind it.
    world().cloneTemplate(panelExitGame.path, object()->parent());
}

void ClassPanelLevelPause2::pressReplay() {
    // The replay is asked for while time still stands; hide then sets it going. Without a manager
    // the button just closes the panel.
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->replayFromPause();
    hide();
}

void ClassPanelLevelPause2::pressVisibleDebugButtons() {
    // Presses 1 to 39 only count. The 40th starts the count anew and flips the saved flag, so 40
    // more switch the group off again.
    if (++n < kPressesForDebugButtons)
        return;
    n = 0;
    const bool isShown = !ClassSharePrefs::IsShowDebugButtons();
    ClassSharePrefs::IsShowDebugButtons(isShown);
    if (px::Object* group = debugButtion.get())
        group->setActive(isShown);
}

void ClassPanelLevelPause2::pressAutoTest() {
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    if (!manager) {
        px::logWarning("ClassPanelLevelPause2", "pressAutoTest", "heroControlManager", "none");
        return;
    }
    const bool isOn = ClassAutoTester::toggle(*manager);
    px::logInfo("ClassPanelLevelPause2", "pressAutoTest", "autoTest", isOn ? "on" : "off");
    hide();
}

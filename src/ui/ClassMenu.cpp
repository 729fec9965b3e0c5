/*
 * Runs the main menu from the first frame to the moment the player leaves it. Play goes through a
 * chain of callbacks: the settings drawer hides, the frame-rate sampler is logged and removed, the
 * welcome prize may show, the training may be offered, and then the level list opens. isLeaving_
 * guards the start of that chain and also silences the keys. The debug operations mostly flip
 * stored flags or object visibility, and some of them reopen the selector afterwards.
 */
#include "ui/ClassMenu.h"

#include "core/ClassControllerIntroMusic.h"
#include "core/ClassDeviceRating.h"
#include "core/ClassFPS.h"
#include "core/ClassMiddleFPS.h"
#include "core/ClassSensorTouch.h"
#include "core/ClassSharePrefs.h"
#include "modes/ClassStarsManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "services/ClassLinksAndNavigation.h"
#include "ui/ClassKeyButton.h"
#include "ui/ClassMenuModeEntries.h"
#include "ui/ClassPanelSettingInMainMenu.h"
#include "ui/ClassPrize30Stars.h"

PX_REGISTER(ClassMenu) {
    PX_FIELD(priz);
    PX_FIELD(countStartPrizes);
    PX_FIELD(middleFPS);
    PX_FIELD(panelSettingInMainMenu);
    PX_FIELD(arrButtonsDebug);
    PX_FIELD(lowFon);
    PX_FIELD(hightFon);
    PX_FIELD(arrObjectsToTestHide);
    PX_FIELD(modeEntries);
    PX_OP(pressPlay);
    PX_OP(pressSelector);
    PX_OP(pressExit);
    PX_OP(pressVisibleDebugButtons);
    PX_OP(pressClearStars);
    PX_OP(pressOpenAll);
    PX_OP(pressAdd50Stars);
    PX_OP(pressAddFPS);
    PX_OP(pressAdTest);
    PX_OP(pressDebugAds);
    PX_OP(pressRemoveStars);
}

void ClassMenu::start() {
    ClassControllerIntroMusic::Init();
    for (const px::Handle<px::Object>& button : arrButtonsDebug)
        if (px::Object* o = button.get())
            o->setActive(false);
    chooseBackground();
}

void ClassMenu::chooseBackground() {
    const bool rich = ClassDeviceRating::Rating == ClassDeviceRating::STANDART;
    px::Object* keep = rich ? hightFon.get() : lowFon.get();
    px::Object* drop = rich ? lowFon.get() : hightFon.get();
    if (keep)
        keep->setActive(true);
    // The background that does not suit the device is destroyed, not hidden, so nothing can switch
    // it back on later in this scene.
    if (drop)
        world().destroy(drop);
}

// The keys of a desktop player: Enter (or the finger key) presses the focused button, Esc goes
// back: it closes the open drawer or panel first, and quits only from the bare menu.
void ClassMenu::update() {
    px::Input* input = px::Input::current();
    if (!input || isLeaving_)
        return;
    // Back is tested first and returns, so a frame with both keys down goes back and presses no
    // primary button.
    if (input->keyWentDown("back")) {
        pressBack();
        return;
    }
    if (input->keyWentDown("enter") || ClassSensorTouch::FingerKeyWentDown(*input))
        ClassKeyButton::PressFocused(false);
}

void ClassMenu::pressBack() {
    ClassPanelSettingInMainMenu* drawer = panelSettingInMainMenu.get();
    // The order matters: an open drawer takes the key, then a focused back button, and quitting is
    // reached only when neither was there.
    if (drawer && drawer->isOpen()) {
        drawer->hide();
        return;
    }
    if (ClassKeyButton::PressFocused(true))
        return;
    pressExit();
}

void ClassMenu::pressPlay() {
    if (isLeaving_)
        return;
    ClassPanelSettingInMainMenu* drawer = panelSettingInMainMenu.get();
    if (!drawer) {
        isLeaving_ = true;
        onPanelHidedAll();
        return;
    }
    // A press during the drawer's animation is dropped before isLeaving_ is set, so the player can
    // simply press again.
    if (drawer->isAnimAction)
        return;
    // Set before hideAll, because the callback may come later and a second press must not start
    // the chain twice.
    isLeaving_ = true;
    drawer->hideAll({this, &ClassMenu::onPanelHidedAll});
}

void ClassMenu::onPanelHidedAll() {
    if (ClassMiddleFPS* sampler = middleFPS.get()) {
        px::logInfo("ClassMenu", "onPanelHidedAll", "middleFPS", sampler->getResult());
        world().destroy(sampler->object());
    }
    ClassPrize30Stars* prize = priz.get();
    // A stored value other than 0 means the prize was given. The prize panel gets goToLevels as
    // its callback, so both branches lead to the same place.
    if (ClassSharePrefs::IsPrizeWas() != 0 || !prize) {
        goToLevels();
        return;
    }
    prize->init(countStartPrizes, {this, &ClassMenu::goToLevels});
}

void ClassMenu::goToLevels() {
    if (ClassMenuModeEntries* entries = modeEntries.get())
        if (entries->offerTrainingOnce())
            return;
    ClassLinksAndNavigation::AllLevels(true);
}

void ClassMenu::pressSelector() {
    ClassLinksAndNavigation::Selector(false);
}

void ClassMenu::pressExit() {
    if (isQuit)
        return;
    isQuit = true;
    world().requestQuit();
}

void ClassMenu::pressVisibleDebugButtons() {
    // Presses 1 to 19 only count; the 20th sets the count back to 0 and flips the buttons, so
    // hiding them again takes another 20.
    if (++n < kPressesForDebug)
        return;
    n = 0;
    for (const px::Handle<px::Object>& button : arrButtonsDebug)
        if (px::Object* o = button.get())
            o->setActive(!o->activeSelf());
}

void ClassMenu::pressClearStars() {
    ClassLinksAndNavigation::ClearTakedStars();
    ClassLinksAndNavigation::Selector(false);
}

void ClassMenu::pressOpenAll() {
    ClassLinksAndNavigation::OpenAll();
    ClassLinksAndNavigation::Selector(false);
}

void ClassMenu::pressAdd50Stars() {
    ClassStarsManager::GetI().addStar(kDebugStars);
}

void ClassMenu::pressAddFPS() {
    // Only 1 counts as on; another stored value is treated as off and becomes 1 here.
    const bool show = ClassSharePrefs::IsShowFps() != 1;
    ClassSharePrefs::IsShowFps(show ? 1 : 0);
    if (show)
        ClassFPS::GetI();
    else if (ClassFPS::Fps && ClassFPS::Fps->isAlive())
        world().destroy(ClassFPS::Fps->object());
}

void ClassMenu::pressAdTest() {
    ClassSharePrefs::IsAdTest(ClassSharePrefs::IsAdTest() == 1 ? 0 : 1);
    ClassLinksAndNavigation::Selector(false);
}

void ClassMenu::pressDebugAds() {
    ClassSharePrefs::DebugAds(ClassSharePrefs::DebugAds() == 1 ? 0 : 1);
}

void ClassMenu::pressRemoveStars(int ind) {
    // The negative test must come before the cast, since a negative index would turn into a huge
    // size_t.
    if (ind < 0 || size_t(ind) >= arrObjectsToTestHide.size())
        return;
    if (px::Object* o = arrObjectsToTestHide[size_t(ind)].get())
        o->setActive(!o->activeSelf());
}

/*
 * Runs a pause that can be opened again and again. show stops the game and starts the opening
 * clip, onShow hides the given objects, hide starts the closing clip, and onHide brings the
 * objects back and resumes the game. Three flags keep the order: isGamePaused_ covers the whole
 * pause, isOnShow the time from the opened panel to onHide, and isStartHide the closing.
 */
#include "ui/ClassPanelPause.h"

#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroControlManager.h"
#include "modes/ClassStarsManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "ui/ClassPelenaPanel.h"
#include "ui/ClassSceneNames.h"

PX_REGISTER(ClassPanelPause) {
    PX_FIELD(numKvartal);
    PX_FIELD(numLevelLocal);
    PX_FIELD(objectsHideShow);
    PX_FIELD(pelena);
    PX_FIELD(moreButtons);
    PX_FIELD(butSelector);
    PX_FIELD(showBefor2Level);
    PX_FIELD(showAfter2Level);
    PX_OP(onShow);
    PX_OP(hide);
    PX_OP(onHide);
    PX_OP(more);
    PX_OP(clear);
    PX_OP(home);
    PX_OP(selector);
    PX_OP(reset);
    PX_OP(share);
}

void ClassPanelPause::show(const std::vector<px::Handle<px::Object>>& list) {
    // Asked again while it is open or closing: the pause already stands.
    if (isGamePaused_ || isStartHide)
        return;
    // The two groups are alternatives: a highest won level of 0 shows the first, 1 or more the
    // second.
    const bool isAfterFirstWin = ClassSharePrefs::MaxLevelBeWin() > 0;
    if (px::Object* o = showBefor2Level.get())
        o->setActive(!isAfterFirstWin);
    if (px::Object* o = showAfter2Level.get())
        o->setActive(isAfterFirstWin);
    pauseGame();
    // Kept until onHide, which has to switch on the same objects that onShow switches off.
    objectsHideShow = list;
    isOnShow = false;
    object()->setActive(true);
    playAnimate("showLevelPause");
}

void ClassPanelPause::onShow() {
    stopAnimate();
    // Hidden only at this step, so the objects stay in view behind the opening clip.
    for (const px::Handle<px::Object>& h : objectsHideShow)
        if (px::Object* o = h.get())
            o->setActive(false);
    isOnShow = true;
    if (ClassPelenaPanel* veil = pelena.get())
        veil->callOnPress({this, &ClassPanelPause::hide});
}

void ClassPanelPause::update() {
    const px::Input* input = px::Input::current();
    if (isOnShow && input && input->keyWentDown("back"))
        hide();
}

void ClassPanelPause::hide() {
    // Calls before onShow or during the closing are dropped. The game stays stopped here, since
    // time is released only in onHide.
    if (!isOnShow || isStartHide)
        return;
    isStartHide = true;
    if (ClassPelenaPanel* veil = pelena.get())
        veil->action = {};
    playAnimate("hideLevelPause");
}

void ClassPanelPause::onHide() {
    stopAnimate();
    resumeGame();
    // Every listed object is switched on, even one that was inactive before the pause, so the list
    // is meant for objects that were active.
    for (const px::Handle<px::Object>& h : objectsHideShow)
        if (px::Object* o = h.get())
            o->setActive(true);
    objectsHideShow.clear();
    // Put away, not destroyed: the next pause of the same scene opens it again.
    isOnShow = false;
    // show refuses to open while this is true. With the pause flag already cleared by resumeGame,
    // this makes the panel ready for its next use.
    isStartHide = false;
    object()->setActive(false);
}

void ClassPanelPause::onDestroy() {
    // A load from home or selector can take the panel away without onHide; without this call the
    // time scale would stay 0 in the next scene.
    resumeGame();
    Super::onDestroy();
}

void ClassPanelPause::pauseGame() {
    if (isGamePaused_)
        return;
    isGamePaused_ = true;
    px::Time::setTimeScale(0.0f);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::TIME_SCALE_0, this);
}

void ClassPanelPause::resumeGame() {
    if (!isGamePaused_)
        return;
    isGamePaused_ = false;
    px::Time::setTimeScale(1.0f);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::TIME_SCALE_1, this);
}

void ClassPanelPause::more() {
    // Four presses only count; the fifth flips the group and starts the count anew, so five more
    // flip it back. The state is not saved.
    if (++countPressMoreButton < kPressesForMoreButtons)
        return;
    countPressMoreButton = 0;
    if (px::Object* group = moreButtons.get())
        group->setActive(!group->activeSelf());
}

void ClassPanelPause::clear() {
    // Stars and saved values are wiped before the start-up scene is loaded, so that scene starts
    // from the emptied values.
    ClassStarsManager::GetI().deleteAll();
    ClassSharePrefs::ClearAll();
    ClassMusic::StopMusic(false);
    ClassSceneNames::Load(ClassSceneNames::Preloader);
}

void ClassPanelPause::home() {
    ClassSceneNames::Load(ClassSceneNames::Menu);
}

void ClassPanelPause::selector() {
    ClassSceneNames::Load(ClassSceneNames::Selector);
}

void ClassPanelPause::reset() {
    // This only starts the closing clip, so the replay below is asked for while the game is still
    // stopped.
    hide();
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->replayFromPause();
}

void ClassPanelPause::share() {}

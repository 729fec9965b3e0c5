/*
 * Shows the win panel and lets one choice end it. show fills in the text, sounds and buttons and
 * starts the opening animation; next, home and selector then pass through takePress, where the
 * first caller wins. Next only runs the stored callback: it is hide that starts the closing
 * animation, and stopOnHide that destroys the panel. isStartHide means a press was taken,
 * isHiding_ that closing has begun.
 */
#include "ui/ClassPanelWinRunnerCheckpoints.h"

#include "core/ClassLocalizeText.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "core/ClassSoundManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassLevelModeModule.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/ClassSceneNames.h"

PX_REGISTER(ClassPanelWinRunnerCheckpoints) {
    PX_FIELD(textCong);
    PX_FIELD(butSelector);
    PX_FIELD(butShare);
    PX_OP(pressNextLevel);
    PX_OP(pressHome);
    PX_OP(pressShare);
    PX_OP(pressSelector);
    PX_OP(stopOnShow);
    PX_OP(stopOnHide);
}

std::string ClassPanelWinRunnerCheckpoints::CongratulationText(int numLevel) {
    if (numLevel == 1)
        return ClassLocalizeText::GetText("Great job!");
    // numLevel is the number the player knows the level by (the height bar's, the houses'), so
    // the panel names that one: the second level's win reads "Level 2".
    return ClassLocalizeText::GetText("Level") + " " + std::to_string(numLevel) + " " +
           ClassLocalizeText::GetText("completed!");
}

void ClassPanelWinRunnerCheckpoints::show(callback funcPressNext_, int numLevel,
                                          ClassHeroGameAnimations* hero_) {
    hero = hero_;
    funcPressNext = std::move(funcPressNext_);
    if (const ClassSoundManager* clips = ClassSoundManager::GetI) {
        soundShow1 = ClassSound::GetSoundObject(clips->ending4, nullptr, true);
        soundShow2 = ClassSound::GetSoundObject(clips->ending2, nullptr, true);
        soundHightDone = ClassSound::GetSoundObject(clips->hightDone, object(), false);
    }
    if (ClassSound* s = soundShow2.get())
        s->play(kSoundShowVolume, false, false, 0);
    object()->setActive(true);
    // The first level's win offers neither selector nor share.
    const bool isFirst = numLevel == 1;
    if (px::Text* text = textCong.get())
        text->setText(CongratulationText(numLevel));
    if (px::Object* o = butSelector.get())
        o->setActive(!isFirst);
    if (px::Object* o = butShare.get())
        o->setActive(!isFirst);
    playAnimate("winRunnerLevelsShow");
}

void ClassPanelWinRunnerCheckpoints::stopOnShow() {
    stopAnimate();
}

// One press a panel: the first one takes it out of play.
bool ClassPanelWinRunnerCheckpoints::takePress() {
    if (isStartHide || isHiding_)
        return false;
    isStartHide = true;
    return true;
}

void ClassPanelWinRunnerCheckpoints::onPointerUp(const px::PointerEvent&) {
    pressNextLevel();
}

void ClassPanelWinRunnerCheckpoints::pressNextLevel() {
    if (!takePress())
        return;
    restoreMusic();
    // A copy, because the callback may call hide, which replaces funcPressNext while the callback
    // is still running.
    callback next = funcPressNext;
    next();
}

void ClassPanelWinRunnerCheckpoints::pressHome() {
    if (takePress())
        ClassSceneNames::Load(ClassSceneNames::Menu);
}

// Sharing belongs to the platform and this build has none: the panel stays in play, so the
// player can still go on.
void ClassPanelWinRunnerCheckpoints::pressShare() {}

void ClassPanelWinRunnerCheckpoints::pressSelector() {
    if (takePress())
        ClassSceneNames::Load(ClassSceneNames::Selector);
}

void ClassPanelWinRunnerCheckpoints::hide(callback method_in) {
    // isStartHide is not tested here: the next press raises it before its callback runs, and a
    // test would then keep the panel from closing.
    if (isHiding_)
        return;
    isHiding_ = true;
    isStartHide = true;
    // From here on the stored callback is the one to run after closing, no longer the one for
    // next.
    funcPressNext = std::move(method_in);
    playAnimate("winRunnerLevelsHide");
}

void ClassPanelWinRunnerCheckpoints::stopOnHide() {
    callback done = std::move(funcPressNext);
    funcPressNext = {};
    stopAnimate();
    restoreMusic();
    done();
    // The callback may already have taken the object away, so it is looked up again before
    // destroying.
    if (object())
        world().destroy(object());
}

void ClassPanelWinRunnerCheckpoints::restoreMusic() {
    ClassMusic::ChangeValume(ClassLevelModeModule::LevelMusicValume);
}

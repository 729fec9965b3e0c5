/*
 * Draws one star challenge of a level as an open or a closed icon and pays its star. The stored
 * status decides: showOld draws how things stood before, with a newly earned challenge still
 * closed, and showNew then plays the opening, moves the status on and adds one star.
 */
#include "modes/ClassStarChellenge.h"

#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassStarChellenge) {
    PX_FIELD(levelMode);
    PX_FIELD(idChellenge);
    PX_FIELD(picOpen);
    PX_FIELD(picClose);
    PX_FIELD(animGeted);
    PX_FIELD(isWillAnimOpen);
    PX_OP(OnStopAnimOpen);
}

void ClassStarChellenge::start() {
    Super::start();
    stopAnimate();
    soundTakeSingl = ClassSound::GetSoundObject("getAchi_1", object(), true);
    if (px::Object* decoration = animGeted.get())
        decoration->setActive(false);
}

int ClassStarChellenge::status(int numLevelLocal, int numKvartal) const {
    return ClassSharePrefs::GetStatusStarChallengeGeted(idChellenge, numLevelLocal, numKvartal,
                                                        levelMode);
}

void ClassStarChellenge::showOpen(bool isOpen) {
    if (px::Object* open = picOpen.get())
        open->setActive(isOpen);
    if (px::Object* close = picClose.get())
        close->setActive(!isOpen);
}

void ClassStarChellenge::showOld(int numLevelLocal, int numKvartal) {
    const int s = status(numLevelLocal, numKvartal);
    showOpen(s == ClassSharePrefs::STAR_GETED_OLD || s == ClassSharePrefs::STAR_GETED_AGAIN);
    // A newly earned challenge was drawn closed just above; this marks it as one whose opening is
    // still to come in showNew.
    isWillAnimOpen = s == ClassSharePrefs::STAR_GETED_NEW;
}

// A challenge earned since it was last shown opens and pays its star, once: its status moves on
// to "shown" before the star is paid.
void ClassStarChellenge::showNew(int numLevelLocal, int numKvartal) {
    const int s = status(numLevelLocal, numKvartal);
    if (s != ClassSharePrefs::STAR_GETED_NEW) {
        showOpen(s == ClassSharePrefs::STAR_GETED_AGAIN);
        return;
    }
    isWillAnimOpen = false;
    // Must come before playAnimate: without a clip that call opens the icon at once, and closing
    // it afterwards would leave an earned challenge shown as closed.
    showOpen(false);
    playAnimate(1.0f);
    ClassStarsManager& stars = ClassStarsManager::GetI();
    stars.setOldStatusStarGeted(idChellenge, numLevelLocal, numKvartal, levelMode);
    stars.addStar(1);
}

// The opening of an earned challenge, with its sound; without its clip the icon opens at once.
void ClassStarChellenge::playAnimate(float speed) {
    if (ClassSound* sound = soundTakeSingl.get())
        sound->play(kTakeVolume, false, false, 0);
    if (px::Object* decoration = animGeted.get())
        decoration->setActive(true);
    if (getAnimLengh(kAnimOpen) <= 0.0f) {
        OnStopAnimOpen();
        return;
    }
    Super::playAnimate(kAnimOpen);
    Super::playAnimate(speed);
}

// playAnimate calls this directly when there is no clip, so it has to set the whole final state by
// itself: icon open, decoration off.
void ClassStarChellenge::OnStopAnimOpen() {
    stopAnimate();
    showOpen(true);
    if (px::Object* decoration = animGeted.get())
        decoration->setActive(false);
}

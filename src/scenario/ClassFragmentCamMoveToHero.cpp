/*
 * Takes mouse control from the hero, then starts a camera flight to him and finishes the fragment
 * from the arrival callback. The hint is shown either before the flight or on arrival, chosen by
 * one flag. The level's ending sounds, when asked for, start before the flight, so they play
 * during it.
 */
#include "scenario/ClassFragmentCamMoveToHero.h"

#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"

PX_REGISTER(ClassFragmentCamMoveToHero) {
    PX_FIELD(soundEndLevel_Singlton);
    PX_FIELD(durationCam);
    PX_FIELD(smouthMode);
    PX_FIELD(isNeedShowWin);
    PX_FIELD(isFinishLevelOnActivate);
}

void ClassFragmentCamMoveToHero::activate(ClassHeroGameAnimations* newHero) {
    ClassSelectCamModeLookToHero::activate(newHero);
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassTapController* tap = h->tapController.get())
            tap->setIsAllowMouseMode(false);
    autoModeCamLookToHero(0.0f);
    if (!isShowHintOnCamComesToHero)
        showHint();
    if (isFinishLevelOnActivate)
        finishLevelSounds();
    camStartGoToHero(durationCam, smouthMode);
}

void ClassFragmentCamMoveToHero::finishLevelSounds() {
    ClassMusic::StopMusic(false);
    // A sound already held is used as it is; the lookup runs only for an empty handle and its
    // result is kept for the next activation.
    if (!soundEndLevel_Singlton)
        soundEndLevel_Singlton = ClassSound::GetSoundObject("endingepic2", nullptr, true);
    if (ClassSound* s = soundEndLevel_Singlton.get())
        s->play(kEndingVolume, false, false, 0);
    lockTrackSounds();
}

void ClassFragmentCamMoveToHero::lockTrackSounds() {
    // Either the manager or its current track may be absent, and then there is nothing to silence.
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    if (ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr)
        track->setLockSounds();
}

void ClassFragmentCamMoveToHero::camComesToHero() {
    ClassSelectCamModeLookToHero::camComesToHero();
    // Checked after the base call, so a fragment that is no longer active neither posts the win
    // nor ends again.
    if (!isActive)
        return;
    if (isNeedShowWin)
        NotificationCenter::GetI()->postNotification(ClassEventsName::NEED_SHOW_WIN, this);
    if (isShowHintOnCamComesToHero)
        showHint();
    // With this flag set the fragment stays open here and waits for its hint to close.
    if (!isOverplayOnlyOnCloseHint)
        overplay();
}

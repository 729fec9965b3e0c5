/*
 * Runs the closing bow as a chain: activate() starts the tune and the camera flight,
 * camComesToHero() slides the track and starts the bow animation, and HERO_MADE_POKLON() reports
 * the end of the fragment. The bow event is listened to only between the camera's arrival and the
 * end of the bow.
 */
#include "scenario/ClassLevelFinishHeroPoklon.h"

#include "camera/ClassCamera.h"
#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassLevelFinishHeroPoklon) {
    PX_FIELD(soundEndLevel_Singlton);
    PX_FIELD(soundTrubaMove);
}

void ClassLevelFinishHeroPoklon::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelFragment::activate(newHero);
    ClassMusic::StopMusic(false);
    // The sound object is fetched once and kept in the handle, so a later activation reuses it
    // while it lives.
    if (!soundEndLevel_Singlton)
        soundEndLevel_Singlton = ClassSound::GetSoundObject("endingepic2", nullptr, true);
    if (ClassSound* s = soundEndLevel_Singlton.get())
        s->play(kVolume, false, false, 0);
    // Taps are switched off for the bow, and this class does not switch them on again.
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassTapController* tap = h->tapController.get())
            tap->setIsAllowMouseMode(false);
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->setIntroMode(0.0f, isSetLimitsInActivate);
    camStartGoToHero(kFlight, 0);
}

void ClassLevelFinishHeroPoklon::camComesToHero() {
    ClassBaseLevelFragment::camComesToHero();
    // A fragment switched off during the flight must not start the bow on arrival.
    if (!isActive)
        return;
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    // The slide runs alongside the bow and nothing waits for it; it goes 2.5 units towards
    // negative world z.
    if (ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr)
        px::Tweens::move(track->object(),
                         track->object()->position() - glm::vec3(0.0f, 0.0f, kTrackBack),
                         kTrackBackSeconds);
    if (!soundTrubaMove)
        soundTrubaMove = ClassSound::GetSoundObject("trubaMove2", object(), false);
    if (ClassSound* s = soundTrubaMove.get())
        s->play(kVolume, false, false, 0);
    // Listening starts before the animation, so the end of the bow cannot come unheard.
    subscribe(true);
    if (ClassHeroGameAnimations* h = hero.get())
        h->playAnimate("heroOnFinish");
}

void ClassLevelFinishHeroPoklon::HERO_MADE_POKLON(px::Behaviour*) {
    // All state is settled before the post, because a listener may destroy this fragment on
    // FRAGMENT_OVERPLAY, as ClassLevelPlayer does when isDestroyAfterOverplay is set.
    subscribe(false);
    isActive = false;
    NotificationCenter::GetI()->postNotification(ClassEventsName::FRAGMENT_OVERPLAY, this);
}

void ClassLevelFinishHeroPoklon::subscribe(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    // Asking for the state already held does nothing, so the callback is added at most once and
    // onDestroy() can unsubscribe after a finished bow.
    if (!bus || isOn == isSubscribed_)
        return;
    isSubscribed_ = isOn;
    if (isOn)
        bus->addCallback(ClassEventsName::HERO_MADE_POKLON, this,
                         &ClassLevelFinishHeroPoklon::HERO_MADE_POKLON);
    else
        bus->removeCallback(ClassEventsName::HERO_MADE_POKLON, this,
                            &ClassLevelFinishHeroPoklon::HERO_MADE_POKLON);
}

void ClassLevelFinishHeroPoklon::onDestroy() {
    subscribe(false);
    ClassBaseLevelFragment::onDestroy();
}

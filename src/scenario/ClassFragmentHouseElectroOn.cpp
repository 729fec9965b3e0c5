/*
 * Runs a chain of callbacks: activation sends the camera to the roof, its arrival subscribes to
 * the lamp events and activates the lamps, and the lamps' events lead to the closing that ends the
 * fragment. Without the pause option a delay calls the closing; with it, a second lamp event shows
 * the hint, whose closing does the same. Flags record which callbacks are registered and whether
 * the roof is lit, so repeated or late events are ignored. Music is paused at the start and goes
 * on at the closing.
 */
#include "scenario/ClassFragmentHouseElectroOn.h"

#include "camera/ClassCamera.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"
#include "scenario/ClassRoofLamp.h"
#include "track/ClassStarTop.h"

PX_REGISTER(ClassFragmentHouseElectroOn) {
    PX_FIELD(posCamFirstMomentTop);
    PX_FIELD(rotCamFirstMomentTop);
    PX_FIELD(durationCamGoToRoof);
    PX_FIELD(isNeedPauseOnLookRoof);
    PX_FIELD(objectActivateOnLampOn);
}

void ClassFragmentHouseElectroOn::start() {
    ClassBaseLevelFragment::start();
    if (px::Object* shown = objectActivateOnLampOn.get())
        shown->setActive(false);
}

void ClassFragmentHouseElectroOn::activate(ClassHeroGameAnimations* newHero) {
    // The fragment is kept after its end so that it can be played again, which is why the two
    // progress flags are cleared here. The subscription flags are left alone, since they must
    // match what is really registered on the bus.
    isDestroyAfterOverplay = false;
    isLampsOnHandled_ = false;
    isLit_ = false;
    ClassBaseLevelFragment::activate(newHero);
    activateStarTop();
    ClassMusic::Pause();
    if (ClassSound* s = ClassSound::GetSoundObject("upToDown", nullptr, false))
        s->play(kVolume, true, false, 0);
    ClassHeroGameAnimations* h = hero.get();
    if (h)
        if (ClassTapController* tap = h->tapController.get()) {
            tap->startCloseHands(true, object(), true);
            tap->setIsAllowMouseMode(false);
        }
    ClassCamera* cam = ClassCamera::Camera;
    // With no camera to fly, the arrival is called directly, so the lamps still come on. The same
    // holds below when the hero has no roof view point.
    if (!cam) {
        camArrivedAtRoof();
        return;
    }
    cam->setOffTraking();
    // The pose is read after tracking stops and before the flight moves the camera, so it is the
    // one the flight starts from.
    posCamFirstMomentTop = cam->object()->position();
    rotCamFirstMomentTop = cam->object()->eulerAngles();
    cam->setIntroMode(0.0f, true);
    px::Object* view = h ? h->posCamLookToRoof.get() : nullptr;
    if (!view) {
        camArrivedAtRoof();
        return;
    }
    cam->moveTo(view->position(), view->eulerAngles(), durationCamGoToRoof,
                {this, &ClassFragmentHouseElectroOn::camArrivedAtRoof});
}

void ClassFragmentHouseElectroOn::camArrivedAtRoof() {
    // The flight can finish after the fragment has ended, and then the lamps must not be started.
    if (!isActive)
        return;
    NotificationCenter* bus = NotificationCenter::GetI();
    // The flag keeps a replay from adding a second callback while one is still registered.
    // Subscribing comes before the lamps are activated, so that a lamp reporting at once is heard.
    if (!isLampsSubscribed_) {
        bus->addCallback(ClassRoofLamp::ROOF_LAMPS_ON, this,
                         &ClassFragmentHouseElectroOn::ROOF_LAMPS_ON);
        isLampsSubscribed_ = true;
    }
    if (isNeedPauseOnLookRoof && !isPauseSubscribed_) {
        bus->addCallback(ClassRoofLamp::ROOF_LAMPS_ON_WITHPAUSE, this,
                         &ClassFragmentHouseElectroOn::ROOF_LAMPS_ON_WITHPAUSE);
        isPauseSubscribed_ = true;
    }
    activateLampRoof();
}

// Every roof lamp says it is on; the day comes with the first of them only, so a roof with
// two lamps neither shakes twice nor ends the fragment twice.
void ClassFragmentHouseElectroOn::ROOF_LAMPS_ON(px::Behaviour*) {
    if (isLampsOnHandled_ || !isActive)
        return;
    // Set before anything else is called, so a further lamp event returns at the guard above.
    isLampsOnHandled_ = true;
    if (isLampsSubscribed_) {
        NotificationCenter::GetI()->removeCallback(ClassRoofLamp::ROOF_LAMPS_ON, this,
                                                   &ClassFragmentHouseElectroOn::ROOF_LAMPS_ON);
        isLampsSubscribed_ = false;
    }
    // From here on the closing is accepted; a hint closed earlier does nothing.
    isLit_ = true;
    setLightControllerDay();
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->startShock();
    if (px::Object* shown = objectActivateOnLampOn.get())
        shown->setActive(true);
    // No hint is shown on this path, so the closing is called by the delay of 1.5 seconds instead.
    // With the pause option the shown hint must be closed first.
    if (!isNeedPauseOnLookRoof)
        ClassDelay::delaySecondCallBack(this, kHintCloseDelay,
                                        {this, &ClassFragmentHouseElectroOn::hintClosed});
}

void ClassFragmentHouseElectroOn::ROOF_LAMPS_ON_WITHPAUSE(px::Behaviour*) {
    // The callback is removed even when the fragment is no longer active, so it does not outlive
    // this one event.
    if (isPauseSubscribed_) {
        NotificationCenter::GetI()->removeCallback(
            ClassRoofLamp::ROOF_LAMPS_ON_WITHPAUSE, this,
            &ClassFragmentHouseElectroOn::ROOF_LAMPS_ON_WITHPAUSE);
        isPauseSubscribed_ = false;
    }
    if (!isActive)
        return;
    addStar(1);
    showHint();
}

// The hint closes once the roof is lit; it ends the fragment once.
void ClassFragmentHouseElectroOn::hintClosed() {
    if (!isActive || !isLit_)
        return;
    // Cleared before the base call, so a second closing, from the delay or from a hint, stops at
    // the guard.
    isLit_ = false;
    // With this flag the base call ends the fragment itself. It is read beforehand because that
    // call may change the fragment's state, and it keeps the code below from ending the fragment
    // twice.
    const bool isEndedByBase = isOverplayOnlyOnCloseHint;
    ClassBaseLevelFragment::hintClosed();
    ClassMusic::PlayContinue();
    NotificationCenter::GetI()->postNotification(
        ClassEventsName::READY_TO_PLAY_AFTER_ROOF_ELECTO_ON, this);
    if (!isEndedByBase)
        overplay();
}

void ClassFragmentHouseElectroOn::unsubscribe() {
    // The bus may already be gone when the scene is taken down.
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    if (isLampsSubscribed_)
        bus->removeCallback(ClassRoofLamp::ROOF_LAMPS_ON, this,
                            &ClassFragmentHouseElectroOn::ROOF_LAMPS_ON);
    if (isPauseSubscribed_)
        bus->removeCallback(ClassRoofLamp::ROOF_LAMPS_ON_WITHPAUSE, this,
                            &ClassFragmentHouseElectroOn::ROOF_LAMPS_ON_WITHPAUSE);
    isLampsSubscribed_ = false;
    isPauseSubscribed_ = false;
}

void ClassFragmentHouseElectroOn::onDestroy() {
    // The bus holds callbacks bound to this object, so they must go before the object does.
    unsubscribe();
    ClassBaseLevelFragment::onDestroy();
}

void ClassFragmentHouseElectroOn::activateStarTop() {
    if (ClassStarTop* top = getBehaviour<ClassStarTop>())
        top->activate();
}

// The star top's roof lamp when the fragment sits on a star top with one; otherwise the roof
// lamps placed below the fragment's own object.
void ClassFragmentHouseElectroOn::activateLampRoof() {
    if (ClassStarTop* top = getBehaviour<ClassStarTop>(); top && top->roofLamp) {
        top->activateLampRoof();
        return;
    }
    // Each lamp below the object is activated; the guard in the lamps' event handler lets only the
    // first report count.
    for (ClassRoofLamp* lamp : object()->getBehavioursInChildren<ClassRoofLamp>())
        lamp->activate();
}

void ClassFragmentHouseElectroOn::setLightControllerDay() {}

void ClassFragmentHouseElectroOn::addStar(int) {}

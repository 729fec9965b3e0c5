/*
 * Drives the reactor as a chain of bus notifications and animation events. A ready hero is given a
 * barrel, his touch on the floor plays the opening clip, and the barrel's arrival plays the
 * closing one; doorsOpened, doorsClosed and reactorActivated report the stages back to the bus.
 * Three flags make the opening, the arrival and the activation happen once per reactor, and none
 * of them is reset here.
 */
#include "scenario/ClassReactor.h"

#include "camera/ClassCamera.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "scenario/ClassReactorLampa.h"
#include "scenario/ClassYellowBarel.h"

const std::string ClassReactor::kOpenDoors = "ReactorOpenDoors";
const std::string ClassReactor::kCloseDoors = "ReactorCloseDoors";
const std::string ClassReactor::kLampGreen = "reactorLampaGreen";

PX_REGISTER(ClassReactor) {
    PX_FIELD(prefabBarell);
    PX_FIELD(lampa);
    PX_FIELD(isBarellComesToReactor);
    PX_FIELD(objectShowIfReactorActivated);
    PX_OP(doorsOpened);
    PX_OP(doorsClosed);
    PX_OP(reactorActivated);
}

void ClassReactor::awake() {
    // Subscribing in awake rather than start means that a hero made ready between the two still
    // gets his barrel.
    subscribe(true);
}

void ClassReactor::start() {
    ClassBaseAnimation::start();
    stopAnimate();
}

void ClassReactor::onDestroy() {
    subscribe(false);
    ClassBaseAnimation::onDestroy();
}

void ClassReactor::subscribe(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    // Asking for the state already held does nothing, so no callback is added twice. Without a bus
    // the flag stays unchanged, and a later call can still subscribe.
    if (!bus || isOn == isSubscribed_)
        return;
    isSubscribed_ = isOn;
    if (isOn) {
        bus->addCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                         &ClassReactor::HERO_CREATING_AND_READYPLAY);
        bus->addCallback(ClassEventsName::HERO_TOUCH_POL, this, &ClassReactor::HERO_TOUCH_POL);
        bus->addCallback(ClassEventsName::BARELL_COMES_TO_REACTOR, this,
                         &ClassReactor::BARELL_COMES_TO_REACTOR);
    } else {
        bus->removeCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                            &ClassReactor::HERO_CREATING_AND_READYPLAY);
        bus->removeCallback(ClassEventsName::HERO_TOUCH_POL, this, &ClassReactor::HERO_TOUCH_POL);
        bus->removeCallback(ClassEventsName::BARELL_COMES_TO_REACTOR, this,
                            &ClassReactor::BARELL_COMES_TO_REACTOR);
    }
}

// A hero placed twice (the same hero ready again) keeps the one barrel he carries.
void ClassReactor::HERO_CREATING_AND_READYPLAY(px::Behaviour* e) {
    if (isBarellComesToReactor)
        return;
    // The sender is taken as the hero if it is one; otherwise the control manager's current hero
    // is used.
    auto* h = dynamic_cast<ClassHeroGameAnimations*>(e);
    if (!h && ClassHeroControlManager::HeroControlManager)
        h = ClassHeroControlManager::HeroControlManager->hero.get();
    // The barrel is cloned under the hero's object below, which is how this search finds it on a
    // second call; the template must therefore carry a ClassYellowBarel.
    if (!h || h->object()->getBehaviourInChildren<ClassYellowBarel>(true))
        return;
    px::Object* point = h->posForBarell.get();
    px::Object* barrel = world().cloneTemplate(prefabBarell.path, h->object());
    if (!barrel) {
        px::logWarning("ClassReactor", "HERO_CREATING_AND_READYPLAY", "prefabBarell",
                       prefabBarell.path, "problem", "no barrel template");
        return;
    }
    // A hero without a barrel point gets the barrel at his own position.
    barrel->setPosition(point ? point->position() : h->object()->position());
    // The identity rotation lines the barrel up with its parent, whatever turn the template had.
    barrel->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The doors open once, for the barrel still to come.
void ClassReactor::HERO_TOUCH_POL(px::Behaviour*) {
    if (isBarellComesToReactor || isOpening_)
        return;
    // Set before the clip starts, so further touches while the barrel is on its way do not restart
    // the opening.
    isOpening_ = true;
    playAnimate(kOpenDoors);
}

void ClassReactor::doorsOpened() {
    stopAnimate();
    NotificationCenter::GetI()->postNotification(ClassEventsName::REACTOR_DOORS_OPENED, this);
    // The sound is kept in a field because reactorActivated has to stop it later.
    if (!soundStart)
        soundStart = ClassSound::GetSoundObject("lightOn", object(), false);
    if (ClassSound* s = soundStart.get())
        s->play(0.6f, false, false, 0);
}

void ClassReactor::BARELL_COMES_TO_REACTOR(px::Behaviour*) {
    if (isBarellComesToReactor)
        return;
    // From here on new heroes get no barrel and touching the floor no longer opens the doors.
    isBarellComesToReactor = true;
    playAnimate(kCloseDoors);
}

void ClassReactor::doorsClosed() {
    NotificationCenter::GetI()->postNotification(ClassEventsName::REACTOR_DOORS_CLOSED, this);
}

void ClassReactor::reactorActivated() {
    // A repeated event would replay the sound and the camera shock and post REACTOR_ACTIVATED
    // again.
    if (isActivated_)
        return;
    isActivated_ = true;
    stopAnimate();
    if (ClassSound* s = soundStart.get())
        s->stop();
    if (ClassSound* s = ClassSound::GetSoundObject("lightRoofOn", object(), false))
        s->play(0.6f, true, false, 0);
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->startShock();
    replaceFire();
    if (px::Object* shown = objectShowIfReactorActivated.get())
        shown->setActive(true);
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        if (ClassHeroGameAnimations* h = manager->hero.get())
            if (ClassTapController* tap = h->tapController.get())
                tap->setIsAllowMouseMode(true);
    // The lamp is only scheduled here, to turn green after 1.5 seconds, so listeners to
    // REACTOR_ACTIVATED are told while it has not yet changed.
    ClassDelay::delaySecondCallBack(this, kLampGreenDelay, {this, &ClassReactor::lampGreen});
    NotificationCenter::GetI()->postNotification(ClassEventsName::REACTOR_ACTIVATED, this);
}

void ClassReactor::lampGreen() {
    if (ClassReactorLampa* lamp = lampa.get())
        lamp->playAnimate(kLampGreen);
}

void ClassReactor::replaceFire() {
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    // Only the column's current track is affected; with no column or no track nothing happens.
    if (ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr)
        track->replaceFire();
}

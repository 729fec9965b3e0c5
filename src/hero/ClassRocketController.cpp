/*
 * Turns a swipe into a rocket launch and sends the bazooka away when no targets are left.
 * tapDown() stores the press position and starts swipeWatch(), which compares it with the pointer
 * each fixed step until the drag is long enough, the finger lifts or the launcher is switched off.
 * setAcitivate(true) has to come first, because isActive and isRedyToFire both start false and
 * block tapDown(). A rocket reports back through rocketHitPotolok(), which leads to the target
 * test.
 */
#include "hero/ClassRocketController.h"

#include <glm/geometric.hpp>

#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassBasukaInHero.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassRocketController) {
    PX_FIELD(basukaInHero);
    PX_FIELD(posMouseDown);
    PX_FIELD(isActive);
    PX_FIELD(isMouseDown);
    PX_FIELD(isRedyToFire);
    PX_OP(reload);
}

void ClassRocketController::start() {
    Super::start();
    if (!basukaInHero)
        basukaInHero = object()->getBehaviourInChildren<ClassBasukaInHero>(true);
    NotificationCenter* bus = NotificationCenter::GetI();
    bus->addCallback(ClassSensorTouch::EVENT_TAP_DOWN, this, &ClassRocketController::tapDown);
    bus->addCallback(ClassSensorTouch::EVENT_TAP_UP, this, &ClassRocketController::tapUp);
    // onDestroy() reads this flag, so a controller destroyed before its start() skips the bus.
    isSubscribed_ = true;
}

void ClassRocketController::onDestroy() {
    if (isSubscribed_) {
        NotificationCenter* bus = NotificationCenter::GetI();
        bus->removeCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                            &ClassRocketController::tapDown);
        bus->removeCallback(ClassSensorTouch::EVENT_TAP_UP, this, &ClassRocketController::tapUp);
        isSubscribed_ = false;
    }
    Super::onDestroy();
}

void ClassRocketController::setAcitivate(bool isActivate) {
    isRedyToFire = true;
    isActive = isActivate;
    // Repeats the lookup of start(), so the call also works before start() has run.
    if (!basukaInHero)
        basukaInHero = object()->getBehaviourInChildren<ClassBasukaInHero>(true);
    if (ClassBasukaInHero* bazooka = basukaInHero.get())
        bazooka->object()->setActive(isActivate);
}

void ClassRocketController::tapDown(px::Behaviour* sender) {
    if (!isActive || !isRedyToFire)
        return;
    auto* touch = dynamic_cast<ClassSensorTouch*>(sender);
    if (!touch)
        return;  // the space bar has no finger to swipe with
    sensor_ = touch;
    posMouseDown = {touch->mousePos.x, touch->mousePos.y, 0.0f};
    isMouseDown = true;
    startRoutine(swipeWatch());
}

void ClassRocketController::tapUp(px::Behaviour*) {
    isMouseDown = false;
}

px::Routine ClassRocketController::swipeWatch() {
    for (;;) {
        co_await px::nextFixedStep();
        ClassSensorTouch* touch = sensor_.get();
        if (!isActive || !isMouseDown || !touch)
            co_return;
        const glm::vec3 now{touch->pointerPos.x, touch->pointerPos.y, 0.0f};
        // Straight-line distance from the press point: 36 across and 48 up is exactly 60 and does
        // not fire yet, 37 across and 48 up does.
        if (glm::distance(now, posMouseDown) <= kSwipePixels)
            continue;
        if (ClassBasukaInHero* bazooka = basukaInHero.get())
            bazooka->startShot(this);
        // Blocks tapDown() until reload() runs; the routine also ends below, so dragging on with
        // the same press fires nothing more.
        isRedyToFire = false;
        invoke("reload", kReloadSeconds);
        NotificationCenter::GetI()->postNotification(ClassEventsName::ROCKET_LAUNCH, this);
        co_return;
    }
}

void ClassRocketController::reload() {
    isRedyToFire = true;
}

void ClassRocketController::rocketHitPotolok() {
    ClassComplexManager* column = ClassComplexManager::ComplexManager;
    ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    // On a track whose needHeight is 0 or less no target test follows, and the bazooka stays after
    // a ceiling hit.
    if (track && track->needHeight > 0.0f)
        startRoutine(dropIfNoTargets());
}

px::Routine ClassRocketController::dropIfNoTargets() {
    for (int i = 0; i < kStepsBeforeTargetsTest; ++i)
        co_await px::nextFixedStep();
    // Looked up again after the wait, because the column or its current track may have changed
    // meanwhile.
    ClassComplexManager* column = ClassComplexManager::ComplexManager;
    ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    if (!track || track->getIsGribsExists())
        co_return;
    // With this false, tapDown() takes no new press and a running swipeWatch() ends at its next
    // step.
    isActive = false;
    if (ClassBasukaInHero* bazooka = basukaInHero.get())
        bazooka->goAway(getHero());
}

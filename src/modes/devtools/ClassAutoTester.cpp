#include "modes/devtools/ClassAutoTester.h"

#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassPositionController.h"
#include "modes/ClassLevelModeModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "track/ClassFishka.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassAutoTester) {
    PX_FIELD(heroManager);
    PX_FIELD(levels);
}

bool ClassAutoTester::setOn(ClassHeroControlManager& manager, bool on) {
    px::Object* bot = manager.autoTester.get();
    if (!bot) {
        px::logWarning("ClassAutoTester", "setOn", "autoTester", "none on the hero controller");
        return false;
    }
    bot->setActive(on);
    return true;
}

bool ClassAutoTester::toggle(ClassHeroControlManager& manager) {
    const bool on = !isOn(manager);
    return setOn(manager, on) && on;
}

bool ClassAutoTester::isOn(const ClassHeroControlManager& manager) {
    const px::Object* bot = manager.autoTester.get();
    return bot && bot->activeSelf();
}

void ClassAutoTester::start() {
    subscribe(true);
}

// Each time a developer switches the bot on it takes the hero anew: switching it off stopped its
// routines wherever they were.
void ClassAutoTester::onEnable() {
    startRoutine(takeHeroAfter(kStepsBeforeFirstTake));
}

void ClassAutoTester::onDestroy() {
    subscribe(false);
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                                               &ClassAutoTester::eventHeroCreated);
}

// All the bot's subscriptions go with it, the win's among them.
void ClassAutoTester::subscribe(bool on) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (on) {
        bus->addCallback(ClassEventsName::HERO_DIED, this, &ClassAutoTester::eventHeroDied);
        bus->addCallback(ClassEventsName::HERO_TOUCH_JUMPER, this,
                         &ClassAutoTester::eventHeroTouchJumper);
    } else {
        bus->removeCallback(ClassEventsName::HERO_DIED, this, &ClassAutoTester::eventHeroDied);
        bus->removeCallback(ClassEventsName::HERO_TOUCH_JUMPER, this,
                            &ClassAutoTester::eventHeroTouchJumper);
    }
}

px::Routine ClassAutoTester::takeHeroAfter(int steps) {
    for (int i = 0; i < steps; ++i)
        co_await px::nextFixedStep();
    takeHero();
}

void ClassAutoTester::takeHero() {
    stopAllRoutines();
    ClassHeroControlManager* manager = heroManager.get();
    ClassHeroGameAnimations* current = manager ? manager->hero.get() : nullptr;
    px::BoxCollider* hands = current ? current->trigger.get() : nullptr;
    hero = current;
    if (!current || !hands) {
        px::logWarning("ClassAutoTester", "takeHero", "hero", "none to ride");
        return;
    }
    deltaPos = object()->position() - current->object()->position();
    // The volume rides in the hands: what it finds is what the next grab would touch.
    object()->setParent(hands->object(), false);
    object()->setLocalPosition(glm::vec3(0.0f));
    object()->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    startRoutine(tapDownAfter(kStepsBeforeFirstTap));
}

px::Routine ClassAutoTester::tapDownAfter(int steps) {
    for (int i = 0; i < steps; ++i)
        co_await px::nextFixedStep();
    tapDown();
}

void ClassAutoTester::tapDown() {
    NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_DOWN, this);
    startRoutine(tapUpAfterHold(px::Random::gameplay().range(kMinHoldSteps, kMaxHoldSteps)));
}

px::Routine ClassAutoTester::tapUpAfterHold(int steps) {
    for (int i = 0; i < steps; ++i)
        co_await px::nextFixedStep();
    tapUp();
}

void ClassAutoTester::tapUp() {
    NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_UP, this);
    const ClassHeroControlManager* manager = heroManager.get();
    if (manager && manager->isModeMoveToDown)
        startRoutine(waitStepsThenSafePlace(
            px::Random::gameplay().range(kMinDownWaitSteps, kMaxDownWaitSteps)));
    else
        startRoutine(waitFallThenSafePlace());
}

// Up the tower the next grab waits for the top of the throw: the hero moving down again. A hero
// who never falls (he came to rest on a lift or a plate, or the lift threw nothing) would keep
// the bot waiting for good: after longer than any throw takes to its top it grabs anyway.
px::Routine ClassAutoTester::waitFallThenSafePlace() {
    for (int step = 0; step < kMaxFallWaitSteps; ++step) {
        const ClassHeroGameAnimations* h = hero.get();
        const ClassPositionController* position = h ? h->positionController.get() : nullptr;
        if (position && position->cours == -1)
            break;
        co_await px::nextFixedStep();
    }
    co_await waitSafePlace();
}

px::Routine ClassAutoTester::waitStepsThenSafePlace(int steps) {
    for (int i = 0; i < steps; ++i)
        co_await px::nextFixedStep();
    co_await waitSafePlace();
}

px::Routine ClassAutoTester::waitSafePlace() {
    isSafePlace = false;
    for (;;) {
        co_await px::endOfFrame();
        if (isSafePlace) {
            tapDown();
            co_return;
        }
    }
}

// Every fixed step starts safe; the contacts of that step's physics, which come after the
// behaviours' fixed steps, then take it away. A fixed step that nothing unsafe touches is safe.
void ClassAutoTester::fixedUpdate() {
    isSafePlace = true;
}

// Anything unsafe in the volume makes the place unsafe, whatever else is there and in whatever
// order the contacts come: a safe item beside a burning pipe does not make the pipe safe.
void ClassAutoTester::onTriggerStay(px::Collider& other) {
    px::Object* touched = other.object();
    if (!touched)
        return;
    if (const ClassFishka* item = touched->getBehaviourInParent<ClassFishka>()) {
        if (!item->isSafe)
            isSafePlace = false;
        return;
    }
    if (const ClassTruba* pipe = touched->getBehaviourInParent<ClassTruba>())
        if (!pipe->isSafeTruba)
            isSafePlace = false;
}

void ClassAutoTester::eventHeroDied(px::Behaviour* /*arg*/) {
    stopAllRoutines();
    hero = nullptr;
    // Off the hands before the dead hero goes, or the bot would go with him.
    if (ClassHeroControlManager* manager = heroManager.get())
        object()->setParent(manager->object(), true);
    px::logInfo("ClassAutoTester", "eventHeroDied!!!!");
    NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                                            &ClassAutoTester::eventHeroCreated);
}

void ClassAutoTester::eventHeroCreated(px::Behaviour* /*arg*/) {
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                                               &ClassAutoTester::eventHeroCreated);
    if (!object()->activeInHierarchy())
        return;
    takeHero();
}

void ClassAutoTester::eventHeroTouchJumper(px::Behaviour* /*arg*/) {
    if (!object()->activeInHierarchy())
        return;
    stopAllRoutines();
    startRoutine(afterWin());
}

px::Routine ClassAutoTester::afterWin() {
    for (int i = 0; i < kStepsBeforeWinPanel; ++i)
        co_await px::nextFixedStep();
    pressNextOnWinPanel();
    for (int i = 0; i < kStepsBeforeRideAgain; ++i)
        co_await px::nextFixedStep();
    takeHero();
}

// The press of next on the win panel, as the player's. A level scene without a win panel on
// screen goes on to the next level by itself: then there is nothing to press, and pressing next
// anyway would skip a level.
void ClassAutoTester::pressNextOnWinPanel() {
    ClassLevelModeModule* module = levels.get();
    if (!module || !module->isPanelWinShown()) {
        px::logInfo("ClassAutoTester", "pressNextOnWinPanel", "panel", "none shown");
        return;
    }
    module->pressNextLevelOnPanelWin();
}

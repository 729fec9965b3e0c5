#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "hero/ClassBaseHeroController.h"

namespace px {
class Collider;
}
class ClassTruba;
class ClassFishka;
class ClassHeroTrigger;

// Decides what the closed hands grab: one fixed step after they close, and then every fixed
// step while they stay closed, the pipe and the items in the hands' reach.
class ClassTriggerController : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassTriggerController, ClassBaseHeroController)
public:
    std::vector<px::Handle<ClassFishka>> arrFishkaInTrigger;
    px::Handle<ClassHeroTrigger> heroTrigger;
    // The last pipe of each grabbable family seen in reach.
    px::Handle<ClassTruba> betinHit;
    px::Handle<ClassTruba> redHit;
    px::Handle<ClassTruba> lazerHit;
    px::Handle<ClassTruba> blackHit;
    px::Handle<ClassTruba> stekloHit;
    px::Handle<ClassTruba> pruzhinaHit;
    // The finish pipe on a tower's top, grabbed when nothing else is in reach.
    px::Handle<ClassTruba> finishHit;
    bool isNeedTestTrigger = false;
    bool isTriggeredSomething = false;

    void onTrigger(px::Collider& other);
    void startTestTrigger();
    void stopTestTrigger();
    // The pipe to grab: spring, then glass, concrete, red-black, red, laser, finish.
    ClassTruba* getTrubaInTrigger() const;

private:
    void test();
    void grab(ClassTruba* pipe);
    void clearSlots();
    px::Routine waitTriggerEnter();

    // The hero's speed when the test stopped him in the air, given back when it finds nothing.
    glm::vec3 flightVelocity{0.0f};
};

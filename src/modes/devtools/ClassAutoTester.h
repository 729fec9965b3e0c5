#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

class ClassHeroControlManager;
class ClassHeroGameAnimations;
class ClassLevelModeModule;

// A developer's bot that plays the level scene by itself. It rides on the hero's hands (its
// trigger volume travels with them), taps down and up as a finger would, waits for the hero to
// fall past the top of his throw and for nothing unsafe in its volume, and grabs again; after a
// win it presses next on the win panel for the player. The hero controller holds its object,
// inactive until a developer switches it on (the pause panel's developer switch, --autoplay).
class ClassAutoTester : public px::Behaviour {
    PX_BEHAVIOUR(ClassAutoTester, px::Behaviour)
public:
    px::Handle<ClassHeroControlManager> heroManager;
    px::Handle<ClassLevelModeModule> levels;

    static constexpr int kStepsBeforeFirstTake = 50;
    static constexpr int kStepsBeforeFirstTap = 70;
    static constexpr int kMinHoldSteps = 10;
    static constexpr int kMaxHoldSteps = 20;  // exclusive
    static constexpr int kMinDownWaitSteps = 20;
    static constexpr int kMaxDownWaitSteps = 60;  // exclusive
    // A throw reaches its top in well under two seconds (100 fixed steps).
    static constexpr int kMaxFallWaitSteps = 150;
    static constexpr int kStepsBeforeWinPanel = 100;
    static constexpr int kStepsBeforeRideAgain = 150;

    // Switches the bot of the hero controller on or off (the developer switch); false when the
    // controller has no bot.
    static bool setOn(ClassHeroControlManager& manager, bool on);
    // Turns it the other way; returns whether it is on now.
    static bool toggle(ClassHeroControlManager& manager);
    static bool isOn(const ClassHeroControlManager& manager);

    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void onTriggerStay(px::Collider& other) override;

    void eventHeroDied(px::Behaviour* arg);
    void eventHeroTouchJumper(px::Behaviour* arg);
    void eventHeroCreated(px::Behaviour* arg);

    // Read by tests: the hero ridden now and whether the last fixed step found the volume safe.
    ClassHeroGameAnimations* riddenHero() const { return hero.get(); }
    bool safePlace() const { return isSafePlace; }
    const glm::vec3& offsetWhenTaken() const { return deltaPos; }

private:
    px::Handle<ClassHeroGameAnimations> hero;
    glm::vec3 deltaPos{0.0f};
    bool isSafePlace = false;

    void takeHero();
    void tapDown();
    void tapUp();
    void pressNextOnWinPanel();
    px::Routine takeHeroAfter(int steps);
    px::Routine tapDownAfter(int steps);
    px::Routine tapUpAfterHold(int steps);
    px::Routine waitFallThenSafePlace();
    px::Routine waitStepsThenSafePlace(int steps);
    px::Routine waitSafePlace();
    px::Routine afterWin();
    void subscribe(bool on);
};

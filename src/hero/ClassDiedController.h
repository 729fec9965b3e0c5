#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "hero/ClassBaseHeroController.h"

class ClassCreatorTrubsRnd;
class ClassSound;
namespace px {
class Object;
}

// The hero's death, in two stages. willFail decides it: taps lock and HERO_WILL_DIED goes out,
// but the body still moves. breakAllHero breaks him into his parts, which fly off from an
// explosion, and one fixed step later the death is final (HERO_DIED) and the hero is gone.
// breakHeroDown lets him collapse whole and fall for a while before he breaks.
class ClassDiedController : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassDiedController, ClassBaseHeroController)
public:
    // The collapse: the push comes one step after it starts, the break 59 steps after the push.
    static constexpr int kStepsBeforePush = 1;
    static constexpr int kStepsPushToBreak = 59;
    static constexpr float kHeadPush = 30.0f;
    static constexpr float kForwardPush = 400.0f;
    // The parts fly from the explosion.
    static constexpr float kExplosionForce = 800.0f;
    static constexpr float kExplosionRadius = 20.0f;
    static constexpr float kExplosionUpwards = 5.0f;
    // The layer the collapsing hero's collider moves to.
    static constexpr int kCollapseLayer = 9;

    bool isWillDie = false;
    bool isBreaked = false;
    bool isImmortal = false;
    px::Handle<ClassSound> soundUpal;

    void start() override;
    void setImmortal(bool immortal) { isImmortal = immortal; }
    void willFail();
    // A death decided by a named cause (the run report keeps the causes).
    void willFailOf(const std::string& cause);
    // Breaks the hero apart around his hands' reach (his position when he has none).
    void breakAllHeroAtReach(float addImp);
    void breakHeroDown();
    // addImp is not used: every break pushes the parts the same way.
    void breakAllHero(const glm::vec3& posExplosion, float addImp);

private:
    px::Routine pushAndBreak(bool isNeedPush);
    px::Routine finishBreak(glm::vec3 posExplosion, std::vector<px::Handle<px::Object>> parts);
    void removeAnimationPlayer();
    void stopFallOutWatch();
    glm::vec3 reachPosition();
    void managerHeroWillDied();
    void managerHeroDied();
    void cameraStopSmoothly();
    ClassCreatorTrubsRnd* currentTrack();
};

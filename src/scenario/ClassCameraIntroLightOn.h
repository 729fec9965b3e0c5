#pragma once
#include <glm/vec3.hpp>

#include "generation/Limits.h"
#include "scenario/ClassBaseLevelIntro.h"

namespace px {
class World;
}

// The house's lights come on. Without a look (the usual case) it is daylight at once; with one,
// the intro's camera flies from the game camera to a view of the house, the lights come on
// there, and it flies back.
class ClassCameraIntroLightOn : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassCameraIntroLightOn, ClassBaseLevelIntro)
public:
    static constexpr float kFlight = 1.0f;
    static constexpr float kPause = 1.0f;

    glm::vec3 viewPosition{0.0f};
    glm::vec3 viewRotation{0.0f};
    glm::vec3 gamePosition{0.0f};
    glm::vec3 gameRotation{0.0f};
    px::Handle<px::Object> myCam;
    Limits fogDistOnDay{60.0f, 200.0f};
    bool isNoCamLook = true;

    void awake() override;
    void activate(ClassHeroGameAnimations* newHero) override;

    // The light controller to day, the fog pushed out, the house place's sprites white.
    static void setDaylight(px::World& world, Limits fog);

private:
    static void setLightControllerDay();
    px::Routine look();
    void freezeHero(bool isFrozen);
};

#pragma once
#include <glm/vec3.hpp>

#include "scenario/ClassBaseLevelFragment.h"

// The closing view: after a pause the fragment's own camera takes over from the game camera
// and flies to its authored pose (in the fragment's space, taken when it is made); there the level
// is won (NEED_SHOW_WIN) and the fragment ends.
class ClassFragmentChangePosCam : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassFragmentChangePosCam, ClassBaseLevelFragment)
public:
    static constexpr float kFlight = 2.0f;

    float pauseBeforeStart = 30.0f;
    px::Handle<px::Object> myCam;
    glm::vec3 viewPosition{0.0f};
    glm::vec3 viewRotation{0.0f};

    void awake() override;
    void activate(ClassHeroGameAnimations* newHero) override;

private:
    px::Routine closingView();
    void arrived();
};

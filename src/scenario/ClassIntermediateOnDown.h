#pragma once

#include "scenario/ClassBaseIntermediateActions.h"

// Looks down at the hero from above, says INTERMEDIATE_ACTIONS_OVER at once and again when the
// camera is there; it never ends by itself.
class ClassIntermediateOnDown : public ClassBaseIntermediateActions {
    PX_BEHAVIOUR(ClassIntermediateOnDown, ClassBaseIntermediateActions)
public:
    static constexpr float kUpDuration = 5.0f;
    static constexpr float kFlight = 2.0f;

    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;
};

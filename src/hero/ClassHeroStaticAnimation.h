#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "core/ClassBaseAnimation.h"

// The hero's idle animations: while allowed and nothing else plays, after a pause drawn from
// rangePauseAnim (fixed steps), the next idle clip plays. The eight clips come from a shuffle
// bag, so all eight play once before any repeats.
class ClassHeroStaticAnimation : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassHeroStaticAnimation, ClassBaseAnimation)
public:
    using ClassBaseAnimation::playAnimate;

    bool isAllowStaticAnimation = false;
    std::vector<std::string> arrAnimNames = {"HandsWarmUp1", "HandsWarmUp2", "HeadWarmUp2",
                                             "HandsWarmUp3", "HeadWarmUp1",  "HeadWarmUp3",
                                             "HeadUp",       "HeadUp2"};
    std::vector<int> arrAnimNum;
    glm::vec2 rangePauseAnim{0.0f};
    int pauseAnim = 0;

    void start() override;
    void playStaticAnimation(bool isAllow) { isAllowStaticAnimation = isAllow; }
    virtual void stopStaticAnimation();
    void fixedUpdate() override;

    // The next idle clip from the bag (refilled when it runs empty); empty if there is none.
    std::string nextStaticAnimation();

protected:
    void fillBag();
    int drawPause();
};

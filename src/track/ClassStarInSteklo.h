#pragma once
#include "core/ClassBaseAnimation.h"

// A star inside a glass pipe: it waits frozen with its trigger off; startAction plays its
// animation, at whose end (onStopAnimation) it switches its trigger on and falls; the hero
// ("Player") takes it by touching it.
class ClassStarInSteklo : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassStarInSteklo, ClassBaseAnimation)
public:
    using ClassBaseAnimation::playAnimate;

    void start() override;
    void startAction();
    void onStopAnimation();
    void onTriggerEnter(px::Collider& other) override;

private:
    void setTrigger(bool on);
};

#pragma once

#include "core/ClassBaseAnimation.h"

// The barrel the hero carries to the reactor: when the doors open it lets go of its mounts and
// rolls in; at the end of its way the reactor has it.
class ClassYellowBarel : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassYellowBarel, ClassBaseAnimation)
public:
    static const std::string kClip;

    void awake() override;
    void onDestroy() override;
    void stopAnimate() override;
    void REACTOR_DOORS_OPENED(px::Behaviour* e);

private:
    bool isSubscribed_ = false;
    bool isRolling_ = false;
};

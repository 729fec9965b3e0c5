#pragma once
#include "core/ClassBaseAnimation.h"

// The path mark on the ground before a selector house; it turns with the zig-zag of the row and
// pulses only where a house has just opened.
class ClassWayIcon : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassWayIcon, ClassBaseAnimation)
public:
    static constexpr float kTurn = 12.0f;  // degrees about the vertical, + for odd houses

    float angel = 20.0f;  // replaced by init
    bool isNeedAnim = false;

    void start() override;
    void init(int num, bool isNeedAnim_);
};

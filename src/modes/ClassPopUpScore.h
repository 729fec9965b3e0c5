#pragma once
#include "core/ClassBaseAnimation.h"
#include "platform/scene/Handle.h"

namespace px {
class Text;
}

// A "+N" that rises and fades over the game, then goes (its clip ends with stopAnimate).
class ClassPopUpScore : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPopUpScore, ClassBaseAnimation)
public:
    px::Handle<px::Text> textScore;

    void setScore(int score);
    void stopAnimate() override;
};

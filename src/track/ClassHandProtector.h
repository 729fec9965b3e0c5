#pragma once
#include "core/ClassBaseAnimation.h"

namespace px {
class MeshRenderer;
}

// A piece of the hand shield on one of the hero's hands. Its clips: "HandProtectorRed" (a red
// touch scorched it) and "HandProtectorNormal".
class ClassHandProtector : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassHandProtector, ClassBaseAnimation)
public:
    using ClassBaseAnimation::playAnimate;
    px::Handle<px::MeshRenderer> mesh;

    void awake() override;
    // Shows or hides the piece's picture, leaving the object on.
    void setVisible(bool isVisible);
    bool isVisible() const;
};

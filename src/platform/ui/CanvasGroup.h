#pragma once
#include "platform/scene/Behaviour.h"

namespace px {

// Settings for a UI element and everything below it: alpha multiplies their colours, a group
// that is not interactable switches its buttons off, and one that does not block the pointer
// lets presses through to what lies below. Groups inside groups multiply and combine.
class CanvasGroup : public Behaviour {
    PX_BEHAVIOUR(CanvasGroup, Behaviour)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace px

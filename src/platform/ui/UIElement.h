#pragma once
#include "platform/ui/ElementLayout.h"

namespace px {

class Object;
class Canvas;

// One element of a canvas as a walk over the canvas meets it: where it is and what the groups
// above it say.
struct UIElement {
    Object* object = nullptr;
    const Canvas* canvas = nullptr;
    ElementLayout layout;
    bool hasRect = false;       // it has a rectangle of its own (or is the canvas itself)
    float alpha = 1.0f;         // the product of the group alphas at and above it
    bool blocksPointer = true;  // no group at or above it lets the pointer through
};

}  // namespace px

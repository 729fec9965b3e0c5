#pragma once
#include <functional>

#include "platform/ui/UIElement.h"

namespace px {

class Canvas;

// Walks a canvas's tree in drawing order: the canvas's object, then each child and everything
// below it, siblings in order, so what comes later is drawn on top. Inactive objects and
// everything below them are left out.
class CanvasTraversal {
public:
    static void visit(const Canvas& canvas, const std::function<void(const UIElement&)>& fn);
};

}  // namespace px

#pragma once
#include <vector>

#include "platform/ui/UIDrawItem.h"

namespace px {

class UISystem;
class Canvas;

// The UI picture of a frame as a list of quads in drawing order: canvases by sort order, each
// canvas's elements in sibling order, an object's graphics in the order they were added.
// Invisible things (alpha 0, empty texts, nothing filled) are left out. Axis-aligned quads sit
// on whole pixels, so texts and shapes stay sharp.
class UIDrawList {
public:
    static std::vector<UIDrawItem> build(const UISystem& ui);
    static void appendCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out);
};

}  // namespace px

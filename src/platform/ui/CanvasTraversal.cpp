/*
 * Walks a canvas's tree depth first and hands each active object to a callback, with the layout,
 * alpha and pointer blocking gathered on the way down. Each object changes its own copy of its
 * parent's element, so the changes reach its descendants but not its siblings. Groups are applied
 * before the callback, so it sees the object's final values, and the callback runs before the
 * children are visited.
 */
#include "platform/ui/CanvasTraversal.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace px {
namespace {

void applyGroups(const Object& object, UIElement& element) {
    for (CanvasGroup* group : object.getBehaviours<CanvasGroup>()) {
        if (!group->isActiveAndEnabled())
            continue;
        // Clamps to 0..1; a NaN fails the comparison and becomes 0. Nested groups multiply, so 0.5
        // inside 0.5 gives 0.25.
        float alpha = group->alpha > 0 ? std::min(group->alpha, 1.0f) : 0.0f;
        element.alpha *= alpha;
        // Once a group has turned this off, no group further down can turn it on again.
        element.blocksPointer = element.blocksPointer && group->blocksPointer;
    }
}

void walk(Object& object, const UIElement& parent, const std::function<void(const UIElement&)>& fn);

// The walk only reads the tree (drawing and hit tests change nothing in it).
void walkChildren(Object& object, const UIElement& element,
                  const std::function<void(const UIElement&)>& fn) {
    for (size_t i = 0; i < object.childCount(); ++i) {
        Object* child = object.child(i);
        if (child && child->isAlive())
            walk(*child, element, fn);
    }
}

void walk(Object& object, const UIElement& parent,
          const std::function<void(const UIElement&)>& fn) {
    if (!object.activeInHierarchy())
        return;
    UIElement element = parent;
    element.object = &object;
    // The copy still holds the parent's value. An object without a RectTransform keeps the
    // parent's layout too, so its children are placed directly in that.
    element.hasRect = false;
    if (const RectTransform* rect = object.getBehaviour<RectTransform>()) {
        element.layout = rect->layoutIn(parent.layout);
        element.hasRect = true;
    }
    applyGroups(object, element);
    fn(element);
    walkChildren(object, element, fn);
}
}  // namespace

void CanvasTraversal::visit(const Canvas& canvas, const std::function<void(const UIElement&)>& fn) {
    Object* root = canvas.object();
    if (!root || !root->activeInHierarchy())
        return;
    // The root takes the canvas's own layout, even if its object has a RectTransform. The canvas
    // pointer is set here once and reaches the descendants through the copies.
    UIElement element;
    element.object = root;
    element.canvas = &canvas;
    element.layout = canvas.rootLayout();
    element.hasRect = true;
    applyGroups(*root, element);
    fn(element);
    walkChildren(*root, element, fn);
}

}  // namespace px

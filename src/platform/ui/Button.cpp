/*
 * Turns pointer events into clicks and keeps the graphic's tint in step with the button's state.
 * Press and release just set a flag and retint, while the click event takes the same path as a
 * call from code: check that the button is interactable, send the operation to the target, then
 * run the listeners. The tint is worked out again at every late update, so a change in a group
 * above shows without any notification.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace px {

PX_REGISTER(Button) {
    PX_FIELD(interactable);
    PX_FIELD(clickTarget);
    PX_FIELD(clickOperation);
    PX_FIELD(normalTint);
    PX_FIELD(pressedTint);
    PX_FIELD(disabledTint);
    PX_OP(click);
}

bool Button::isInteractable() const {
    if (!interactable)
        return false;
    // Asked by every button on every frame (its tint): walked in place, nothing gathered.
    const TypeInfo* groupType = CanvasGroup::staticType();
    // Starts at the button's own object, so a group beside the button counts too. A disabled group
    // is passed over and blocks nothing.
    for (const Object* o = object(); o; o = o->parent())
        for (const auto& b : o->behaviours())
            if (b->type()->isA(groupType) && b->isAlive() && b->isActiveAndEnabled() &&
                !static_cast<const CanvasGroup*>(b.get())->interactable)
                return false;
    return true;
}

void Button::click() {
    if (!isInteractable())
        return;
    Handle<Button> self(this);
    // A missing target or an unknown operation is only logged; the listeners below still run.
    if (!clickOperation.empty()) {
        Object* target = clickTarget.get();
        if (!target) {
            logWarning("Button", "click", "object", object()->name(), "target", "missing",
                       "operation", clickOperation);
        } else if (!target->sendMessage(clickOperation)) {
            logWarning("Button", "click", "object", object()->name(), "target", target->name(),
                       "unknownOperation", clickOperation);
        }
    }
    // The operation may have destroyed the button (a panel closing itself).
    if (!self.get())
        return;
    // Runs over a copy, since a listener may add or clear listeners, or destroy the button, while
    // the loop is going. The remaining ones in the copy are still called.
    std::vector<Callback> listeners = listeners_;
    for (const Callback& listener : listeners)
        listener();
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = true;
    applyTint();
}

void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    applyTint();
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

void Button::lateUpdate() {
    applyTint();
}

void Button::applyTint() {
    Graphic* graphic = getBehaviour<Graphic>();
    if (!graphic)
        return;
    // Disabled wins over pressed. The flag is kept meanwhile, so a button that becomes
    // interactable while held shows the pressed tint.
    if (!isInteractable())
        graphic->setTint(disabledTint);
    else
        graphic->setTint(pressed_ ? pressedTint : normalTint);
}

}  // namespace px

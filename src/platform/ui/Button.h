#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Graphic.h"

namespace px {

class Object;

// A button on a UI element (with a graphic that takes pointer hits). A click (a press and a
// release over it, without a drag) calls the named operation on the behaviours of the target
// object given in scene data, then the listeners added in code. While it is not interactable,
// or a group above it is not, it still takes the press (nothing below gets it) but clicks do
// nothing. Its graphic is tinted for the pressed and the disabled look.
class Button : public Behaviour {
    PX_BEHAVIOUR(Button, Behaviour)
public:
    bool interactable = true;
    Handle<Object> clickTarget;
    std::string clickOperation;
    glm::vec4 normalTint{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    // Interactable itself and through every group above it.
    bool isInteractable() const;
    void addClickListener(Callback listener) { listeners_.push_back(std::move(listener)); }
    void removeAllClickListeners() { listeners_.clear(); }
    // What a click does (also for code that presses the button itself).
    void click();

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void lateUpdate() override;

private:
    void applyTint();
    std::vector<Callback> listeners_;
    bool pressed_ = false;
};

}  // namespace px

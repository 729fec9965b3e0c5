#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassSound;
namespace px {
class Button;
class UIImage;
}  // namespace px

// The game's common button: it grows and darkens while a finger is on it, beeps when the finger
// lifts, and wears its locked colours while it is not interactable. Its click action is bound in
// scene data on the interface button and fires only for a release over the button.
class ClassBaseButton : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseButton, px::Behaviour)
public:
    static constexpr float kPressScale = 1.1f;

    px::Handle<ClassSound> soundBeep_Singlton;
    px::Handle<px::Button> button;
    float koefPressColor = 0.6f;
    px::Handle<px::UIImage> image;
    px::Handle<px::UIImage> bolder;
    glm::vec4 colorImageActive{1.0f};
    glm::vec4 colorBolderActive{1.0f};
    glm::vec4 colorImageInactive{0.55f, 0.57f, 0.62f, 1.0f};
    glm::vec4 colorBolderInactive{0.4f, 0.42f, 0.47f, 1.0f};
    float delayScale = 0.2f;
    float koefMaxScale = 1.15f;

    void start() override;
    virtual void setInteractable(bool isActive);
    void onPointerDown(const px::PointerEvent& e) override;
    void onPointerUp(const px::PointerEvent& e) override;
    virtual void clickHapened();
    // An endless attention pulse of the scale, started half a second later; only for a button
    // that is shown and unlocked.
    void setFlashByScale();

    bool isInteractable() const;
    // The top of the button's tree (its screen's canvas), where the panels it opens go.
    px::Object* screenRoot() const;

private:
    void scaleColours(float koef);
    void pulseUp();
    void pulseDown();
    glm::vec3 startScale_{1.0f};
    bool isPressed_ = false;
};

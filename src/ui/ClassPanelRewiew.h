#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"

class ClassBaseButton;
namespace px {
class UIImage;
}

// The one-time request to rate the game: it slides in over a darkened backdrop; the rate button
// opens the game's store page, the close button declines; either way it slides away and hands on.
class ClassPanelRewiew : public px::Behaviour {
    PX_BEHAVIOUR(ClassPanelRewiew, px::Behaviour)
public:
    using callback = px::Callback;

    callback funcOnHide;
    px::Handle<px::Object> panelOnShow;
    glm::vec4 colorFonOnHide{0.0f};
    px::Handle<px::UIImage> backGround;
    px::Handle<px::Object> panel;
    float durationShow = 1.0f;
    float durationHide = 1.0f;
    px::Handle<ClassBaseButton> buttonOk;
    glm::vec3 posPanelOnHide{0.0f};
    glm::vec4 colorFonOnShow{1.0f};
    bool isProcess = false;

    void show(callback callback_);
    void reviweGame();
    // The way to decline: slides away without opening anything.
    void pressClose();

private:
    void onShown();
    void hide();
    void onHidden();
};

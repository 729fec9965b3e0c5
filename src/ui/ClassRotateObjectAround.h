#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"

class ClassPanelButtonMenu;

// The menu's slowly turning model. goToStartRotation turns it back to its authored pose and
// goes on to the level scene.
class ClassRotateObjectAround : public px::Behaviour {
    PX_BEHAVIOUR(ClassRotateObjectAround, px::Behaviour)
public:
    using callback = px::Callback;

    glm::vec3 speedRotate{0.0f};  // degrees a fixed step about its own axes
    float durationToStartPos = 1.0f;
    bool isRotating = true;
    glm::vec3 startRot{0.0f};
    callback action;
    px::Handle<ClassPanelButtonMenu> panelButtonsMenu;

    void start() override;
    void fixedUpdate() override;
    void goToStartRotation();

private:
    void atStart();
};

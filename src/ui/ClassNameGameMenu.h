#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

// The game's title in the menu, swinging for ever between its authored pose and endRotate.
class ClassNameGameMenu : public px::Behaviour {
    PX_BEHAVIOUR(ClassNameGameMenu, px::Behaviour)
public:
    glm::vec3 endRotate{0.0f};
    glm::vec3 startRotate{0.0f};
    float durationRotate = 1.0f;

    void start() override;
};

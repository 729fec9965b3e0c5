#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

// A forbidding cross sign: it starts shrunk to nothing and, on fixed step timerHide, grows back to
// its own size in kGrowSeconds.
class ClassKrestBan : public px::Behaviour {
    PX_BEHAVIOUR(ClassKrestBan, px::Behaviour)
public:
    static constexpr float kGrowSeconds = 0.5f;
    int timerHide = 30;
    int countSteps = 0;
    glm::vec3 startScale{1.0f};

    void start() override;
    void fixedUpdate() override;
};

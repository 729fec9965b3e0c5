#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"

// One star of a prize, flying from the gift box into the star counter. The prize has put it in
// the wallet already; landing shows it there.
class ClassPrizeStar : public px::Behaviour {
    PX_BEHAVIOUR(ClassPrizeStar, px::Behaviour)
public:
    using CallBack = px::Callback;

    CallBack funcOnOver;
    float speed = 1.0f;  // flight time in seconds
    glm::vec3 endLocalPos{0.0f};

    // Flies to the centre of its parent (the counter) and lands there.
    void fly();
    void onDestroy() override;

private:
    void onArrive();
    bool isOnTheWay_ = false;
};

#pragma once
#include <glm/vec3.hpp>

#include "track/ClassFishka.h"

// A ceiling over the climb: the hero cannot pass it; a rocket breaks it.
class ClassPotolok : public ClassFishka {
    PX_BEHAVIOUR(ClassPotolok, ClassFishka)
public:
    void actionFromHitRocket(const glm::vec3& posHit, float force);
};

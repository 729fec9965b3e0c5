#pragma once
#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"

namespace px {

enum class LightType {
    Directional = 0,  // shines along its object's forward axis (+Z), from infinitely far
    Point = 1,        // shines from its object's position, fading out at `range`
};

// A light. Scene data: kind (0 directional, 1 point), color, intensity (may go above 1 for a
// light brighter than white), range (point lights, world units). A scene may hold several; the
// renderer uses the first eight active ones, in scene order.
class Light : public Behaviour {
    PX_BEHAVIOUR(Light, Behaviour)
public:
    static constexpr int kMaxLights = 8;

    LightType kind = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace px

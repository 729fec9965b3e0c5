#pragma once
#include <glm/vec4.hpp>

#include "platform/render/BlendMode.h"
#include "platform/scene/Reflection.h"

namespace px {

// How a surface looks: a base colour (its alpha used by the blended modes), an emitted colour
// added after lighting, the blend mode and whether lights and ambient light it. Scene data:
// {"color": "#8c8a86", "emission": "#400000", "blend": 0, "lit": true}.
struct Material {
    PX_STRUCT(Material)
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;

    // A blend mode read from data may be any number; anything unknown is drawn opaque.
    BlendMode safeBlend() const;
    bool operator==(const Material&) const = default;
};

}  // namespace px

#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/BlendMode.h"
#include "platform/scene/Reflection.h"

namespace px {

// How a surface looks: a base colour (its alpha used by the blended modes), an emitted colour
// added after lighting, the blend mode, whether lights and ambient light it, and the highlight
// the lights leave on it (specular: its strength, 0 for a matte surface; shininess: how tight
// it is, from 1 for a broad sheen up). Scene data:
// {"color": "#8c8a86", "emission": "#400000", "blend": 0, "lit": true, "specular": 0.4,
//  "shininess": 24}.
struct Material {
    PX_STRUCT(Material)
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    float specular = 0.0f;
    float shininess = 24.0f;

    // A blend mode read from data may be any number; anything unknown is drawn opaque.
    BlendMode safeBlend() const;
    // The highlight as the programs take it (strength, shininess), kept to what they can draw:
    // a strength from 0, a shininess from 1 to 256, anything not a number as no highlight.
    glm::vec2 specularTerms() const;
    bool operator==(const Material&) const = default;
};

}  // namespace px

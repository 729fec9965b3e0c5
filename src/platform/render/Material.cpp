/*
 * Registers a material's data fields and turns loaded values into drawable ones.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

namespace px {

PX_REGISTER_STRUCT(Material) {
    PX_FIELD(color);
    PX_FIELD(emission);
    PX_FIELD(blend);
    PX_FIELD(lit);
    PX_FIELD(specular);
    PX_FIELD(shininess);
}

BlendMode Material::safeBlend() const {
    switch (blend) {
        case BlendMode::Opaque:
        case BlendMode::Alpha:
        case BlendMode::Additive:
            return blend;
    }
    return BlendMode::Opaque;
}

glm::vec2 Material::specularTerms() const {
    // Finiteness is tested first because clamp lets NaN through. An infinite strength therefore
    // gives 0, not 16, while a finite 20 gives 16.
    const float strength = std::isfinite(specular) ? std::clamp(specular, 0.0f, 16.0f) : 0.0f;
    const float tightness = std::isfinite(shininess) ? std::clamp(shininess, 1.0f, 256.0f) : 1.0f;
    return {strength, tightness};
}

}  // namespace px

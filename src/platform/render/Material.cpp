#include "platform/render/Material.h"

namespace px {

PX_REGISTER_STRUCT(Material) {
    PX_FIELD(color);
    PX_FIELD(emission);
    PX_FIELD(blend);
    PX_FIELD(lit);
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

}  // namespace px

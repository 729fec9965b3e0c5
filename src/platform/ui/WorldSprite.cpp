/*
 * Registers the sprite's fields and turns its shape name and resolution into values the draw list
 * can use.
 */
#include "platform/ui/WorldSprite.h"

#include <algorithm>

namespace px {

PX_REGISTER(WorldSprite) {
    PX_FIELD(shape);
    PX_FIELD(size);
    PX_FIELD(pivot);
    PX_FIELD(cornerRadius);
    PX_FIELD(thickness);
    PX_FIELD(resolution);
    PX_FIELD(color);
    PX_FIELD(fillAmount);
}

ShapeKind WorldSprite::shapeKind() const {
    ShapeKind kind = ShapeKind::Rect;
    ShapeMask::fromName(shape, kind);
    return kind;
}

float WorldSprite::usableResolution() const {
    // Zero or less gives 128; 4 becomes 8 and 5000 becomes 1024.
    return resolution > 0 ? std::clamp(resolution, 8.0f, 1024.0f) : 128.0f;
}

}  // namespace px

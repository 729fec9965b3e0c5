/*
 * Registers the fields UI graphics share and looks up their RectTransform; the tint is not
 * registered.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace px {

PX_REGISTER(Graphic) {
    PX_FIELD(color);
    PX_FIELD(raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return getBehaviour<RectTransform>();
}

}  // namespace px

/*
 * Registers the light's four data fields under their member names.
 */
#include "platform/render/Light.h"

namespace px {

PX_REGISTER(Light) {
    PX_FIELD(kind);
    PX_FIELD(color);
    PX_FIELD(intensity);
    PX_FIELD(range);
}

}  // namespace px

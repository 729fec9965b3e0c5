/*
 * Registers the burst's time and count as reflected fields.
 */
#include "platform/render/ParticleBurst.h"

namespace px {

PX_REGISTER_STRUCT(ParticleBurst) {
    PX_FIELD(time);
    PX_FIELD(count);
}

}  // namespace px

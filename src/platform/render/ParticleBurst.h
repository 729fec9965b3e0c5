#pragma once
#include "platform/scene/Reflection.h"

namespace px {

// A number of particles emitted at once, `time` seconds into each cycle of a particle system.
struct ParticleBurst {
    PX_STRUCT(ParticleBurst)
    float time = 0.0f;
    int count = 10;
};

}  // namespace px

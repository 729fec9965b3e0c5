#pragma once

namespace px {

// What a particle system does to its object once it has stopped: it was played, it emits no
// more and its last particle has died. Scene data writes the number.
enum class ParticleStopAction {
    None = 0,
    Disable = 1,  // deactivates the object (a template that is played again and again)
    Destroy = 2,  // destroys the object (a one-shot copy)
};

}  // namespace px

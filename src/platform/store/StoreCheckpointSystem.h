#pragma once
#include "platform/scene/System.h"

namespace px {

// Checkpoints the preferences store when the game is paused or loses focus, so the write-ahead
// log is folded into the main file off the frame path.
class StoreCheckpointSystem : public System {
public:
    explicit StoreCheckpointSystem(World&) {}
    const char* name() const override { return "StoreCheckpointSystem"; }
    void applicationPause(bool paused) override;
};

}  // namespace px

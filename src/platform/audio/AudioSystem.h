#pragma once
#include "platform/scene/System.h"

namespace px {

// Drives the audio engine from the frame: delayed starts, finished clips and mixer transitions
// advance with unscaled time (sound goes on while the game is paused), and the application's
// pause silences everything until it resumes.
class AudioSystem : public System {
public:
    explicit AudioSystem(World&) {}
    const char* name() const override { return "AudioSystem"; }
    void animate(float scaledDt, float unscaledDt) override;
    void applicationPause(bool paused) override;
};

}  // namespace px

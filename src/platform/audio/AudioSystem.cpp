/*
 * Passes the frame's unscaled time to the audio engine's update, and the application's pause and
 * resume to pauseAll and resumeAll.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioEngine.h"
#include "platform/scene/World.h"

namespace px {

PX_REGISTER_SYSTEM(AudioSystem, 70);

void AudioSystem::animate(float, float unscaledDt) {
    AudioEngine::get().update(unscaledDt);
}

void AudioSystem::applicationPause(bool paused) {
    if (paused)
        AudioEngine::get().pauseAll();
    else
        AudioEngine::get().resumeAll();
}

}  // namespace px

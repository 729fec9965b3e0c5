/*
 * Runs a source's play state on time alone: begin sets it going, advance moves it by one step and
 * reports starts and finishes, and halt rewinds it.
 */
#include "platform/audio/AudioSourceState.h"

#include <cmath>

namespace px {

void AudioSourceState::begin(double delay) {
    paused = false;
    position = 0.0;
    delayLeft = delay > 0.0 ? delay : 0.0;
    phase = delayLeft > 0.0 ? Phase::Waiting : Phase::Playing;
}

void AudioSourceState::halt() {
    phase = Phase::Stopped;
    paused = false;
    delayLeft = 0.0;
    position = 0.0;
}

AudioSourceState::Step AudioSourceState::advance(double dt) {
    Step step;
    if (!isPlaying())
        return step;
    double used = 0.0;
    if (phase == Phase::Waiting) {
        if (delayLeft > dt) {
            delayLeft -= dt;
            return step;
        }
        used = delayLeft;
        delayLeft = 0.0;
        phase = Phase::Playing;
        step.startedAfter = used;
    }
    // Without a clip the length is 0, so the source finishes in this step even when it loops.
    const double length = clip ? clip->length() : 0.0;
    const double before = position;
    position += (dt - used) * pitch;
    if (loop && length > 0.0) {
        position = std::fmod(position, length);
    } else if (position >= length) {
        // Delay left 0.25, clip 0.1 long, pitch 2, dt 0.4: finished after 0.25 + 0.1 / 2 = 0.3.
        step.finishedAfter = used + (length - before) / pitch;
        halt();
    }
    return step;
}

}  // namespace px

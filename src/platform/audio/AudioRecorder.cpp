/*
 * Appends audio events in the order they arrive and picks them out by kind or clip, returning
 * copies that outlast a later clear().
 */
#include "platform/audio/AudioRecorder.h"

namespace px {

void AudioRecorder::record(AudioEvent event) {
    // Events that arrive while disabled are dropped; those already recorded stay.
    if (enabled_)
        events_.push_back(std::move(event));
}

std::vector<AudioEvent> AudioRecorder::eventsOfKind(AudioEventKind kind) const {
    std::vector<AudioEvent> found;
    for (const AudioEvent& event : events_) {
        if (event.kind == kind)
            found.push_back(event);
    }
    return found;
}

std::vector<AudioEvent> AudioRecorder::eventsOfClip(std::string_view clip) const {
    std::vector<AudioEvent> found;
    for (const AudioEvent& event : events_) {
        if (event.clip == clip)
            found.push_back(event);
    }
    return found;
}

}  // namespace px

#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/AudioEvent.h"

namespace px {

// A log of everything the audio layer played, so tests (and headless runs) can check the sound
// of the game without hearing it. Off until enabled; records the same with or without a device.
class AudioRecorder {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    void clear() { events_.clear(); }

    void record(AudioEvent event);

    const std::vector<AudioEvent>& events() const { return events_; }
    std::vector<AudioEvent> eventsOfKind(AudioEventKind kind) const;
    // Events of one clip, by resource name ("sounds/bomb").
    std::vector<AudioEvent> eventsOfClip(std::string_view clip) const;

private:
    bool enabled_ = false;
    std::vector<AudioEvent> events_;
};

}  // namespace px

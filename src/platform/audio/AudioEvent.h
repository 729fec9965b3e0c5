#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/AudioGroup.h"

namespace px {

enum class AudioEventKind {
    Play,    // play() was called (with `delay`)
    Start,   // the clip began to sound (after the delay)
    Finish,  // a one-shot reached the end of its clip
    Stop,    // stopped by stop(), a new clip, or the source's destruction
    Pause,
    Resume,
    Volume,     // volume changed while active
    Pitch,      // pitch changed while active
    Stolen,     // cut off so a newer sound could have its voice
    Refused,    // could not start: every voice was busy with a loop
    PauseAll,   // the application paused all audio (source 0)
    ResumeAll,  // and resumed it (source 0)
};

std::string_view audioEventKindName(AudioEventKind kind);

// One entry of the recorder: what happened to which source, and the source's settings then.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::uint64_t source = 0;
    std::string clip;   // resource name, empty if none
    double time = 0.0;  // engine clock (seconds of update time)
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    AudioGroup group = AudioGroup::Master;
    float groupGain = 1.0f;  // the group's gain at that moment; volume x groupGain is heard
    double delay = 0.0;      // Play: the requested delay
    double position = 0.0;   // seconds into the clip

    // "Start sounds/bomb t=1.25 vol=0.6 ..." for test failure messages.
    std::string describe() const;
};

}  // namespace px

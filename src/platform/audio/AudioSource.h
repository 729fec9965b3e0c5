#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"

namespace px {

struct AudioSourceState;

// Something that plays one clip at a time: volume, pitch, loop, mixer group, play with a delay,
// stop, pause and resume. Cheap to create: it takes one of the engine's voices only while it
// sounds. Destroying it stops it. Main thread only, like the rest of the engine.
class AudioSource {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.0f;

    AudioSource();
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A different clip stops what was playing.
    void setClip(AudioClipPtr clip);
    const AudioClipPtr& clip() const;
    // 0 and up (1 is the clip as rendered); the group's gain multiplies it.
    void setVolume(float volume);
    float volume() const;
    // Playback speed, which also shortens or lengthens the clip; clamped to kMinPitch..kMaxPitch.
    void setPitch(float pitch);
    float pitch() const;
    void setLoop(bool loop);
    bool loop() const;
    void setGroup(AudioGroup group);
    AudioGroup group() const;

    // Starts the clip from its beginning, after `delaySeconds` of engine updates (0: at once).
    // Without a clip nothing happens.
    void play(double delaySeconds = 0.0);
    void stop();
    // Only a playing (or waiting) source pauses; only a paused one resumes.
    void pause();
    void resume();

    // Playing or waiting for its delayed start, and not paused.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    double time() const;
    // Names the source in the recorder's events.
    std::uint64_t id() const;

private:
    std::unique_ptr<AudioSourceState> state_;
};

}  // namespace px

#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"

namespace px {

struct AudioSourceState;

// The process-wide audio layer: the device, the clips, the voices, the mixer and the recorder.
// It opens the default device when first used; if there is none it logs one line and runs on
// silently, with every call working and recorded just the same.
class AudioEngine {
public:
    static constexpr std::size_t kDefaultVoices = 64;

    static AudioEngine& get();
    // The output the engine opens when first used (headless runs open none: no sound at all).
    static void setStartOutput(AudioOutput output);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Closes the device and opens the chosen output with that many voices. Sources that were
    // sounding go on from where they are. True if a device is open.
    bool restart(AudioOutput output, std::size_t maxVoices = kDefaultVoices);
    bool hasDevice() const;
    AudioOutput output() const;
    const std::string& deviceName() const;
    std::size_t maxVoices() const;
    std::size_t voicesInUse() const;

    // Where "sounds/NAME" and "music/NAME" are looked up (the build's generated assets unless
    // changed). Changing it forgets the clips loaded so far.
    void setAssetRoot(std::filesystem::path root);
    const std::filesystem::path& assetRoot() const;
    // The clip of a resource name, loaded once and shared; null if there is none.
    AudioClipPtr loadClip(std::string_view resourceName);

    // Once a frame with the unscaled frame time: starts delayed sources, ends finished ones and
    // moves mixer transitions. A negative or non-finite time counts as 0.
    void update(double unscaledDt);
    // Application pause: everything holds still (and silent) until resumeAll, which leaves
    // sources that were paused on their own paused.
    void pauseAll();
    void resumeAll();
    bool isPausedAll() const;
    // Sum of the update times so far: the time of the recorder's events.
    double clock() const;

    AudioMixer& mixer();
    AudioRecorder& recorder();

    // Loopback output only: renders the next frames of the mix (stereo interleaved floats at
    // 44.1 kHz). Empty for other outputs.
    std::vector<float> renderLoopback(std::size_t frames);

private:
    friend class AudioSource;
    class Impl;

    AudioEngine();

    // For AudioSource.
    void attach(AudioSourceState& state);
    void detach(AudioSourceState& state);
    void play(AudioSourceState& state, double delay);
    void stop(AudioSourceState& state);
    void pause(AudioSourceState& state);
    void resume(AudioSourceState& state);
    // After a change of volume, pitch, loop or group; `record` is recorded while it is active.
    void changed(AudioSourceState& state, std::optional<AudioEventKind> record);

    std::unique_ptr<Impl> impl_;
};

}  // namespace px

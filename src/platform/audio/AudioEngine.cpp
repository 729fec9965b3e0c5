/*
 * Drives sources through their life and shares a limited set of voices among them. The public
 * methods change an AudioSourceState, give or take its voice in the pool and record an event;
 * update() does the same for delayed starts and ends. Impl holds the shared state: sources by id,
 * the clock that stamps events, and the pause flag. A source may be active without a voice, so
 * voice calls are guarded by hasVoice(). Buffers and voices belong to the device, so they are
 * given up before it closes and set up again after it opens.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSourceState.h"
#include "platform/audio/AudioVoicePool.h"
#include "platform/scene/AssetRoots.h"
#include "platform/scene/Log.h"

namespace px {

class AudioEngine::Impl {
public:
    Impl() : cache(device) {
        cache.setRoot(AssetRoots::generated());
        // Mixer changes reach the voices that are already sounding through this callback.
        // Capturing this is sound because Impl is held by pointer and its address stays the same.
        mixer.setOnChange([this] { applyAllSettings(); });
    }

    ~Impl() {
        // Sources can still be attached here, so their voice numbers are cleared before the pool
        // lets go of the voices, and the device closes last.
        for (auto& [id, state] : sources)
            state->voice = AudioSourceState::kNoVoice;
        pool.detach();
        device.close();
    }

    // Declared first so it closes last: the voices and buffers belong to it.
    AudioDevice device;
    AudioClipCache cache;
    AudioVoicePool pool;
    AudioMixer mixer;
    AudioRecorder recorder;
    // By id, so every update visits sources in the order they were made.
    std::map<std::uint64_t, AudioSourceState*> sources;
    std::uint64_t nextId = 1;
    double clock = 0.0;
    bool pausedAll = false;

    VoiceSettings settingsOf(const AudioSourceState& state) const {
        // Source volume and group gain multiply: a volume of 0.5 in a group at 0.5 sounds at 0.25.
        return {state.volume * mixer.groupGain(state.group), state.pitch, state.loop,
                mixer.groupHighCut(state.group)};
    }

    void record(AudioEventKind kind, const AudioSourceState& state, double time,
                double delay = 0.0) {
        // Leaves before the clip name is copied, so a disabled recorder costs next to nothing.
        if (!recorder.enabled())
            return;
        recorder.record({kind, state.id, state.clip ? state.clip->name() : std::string(), time,
                         state.volume, state.pitch, state.loop, state.group,
                         mixer.groupGain(state.group), delay, state.position});
    }

    // An event of the whole engine rather than of one source.
    void recordEngine(AudioEventKind kind) {
        // The default source id 0 marks an engine event; attached sources count from 1.
        AudioEvent event;
        event.kind = kind;
        event.time = clock;
        recorder.record(std::move(event));
    }

    void applyAllSettings() {
        for (const auto& [id, state] : sources) {
            if (state->hasVoice())
                pool.apply(state->voice, settingsOf(*state));
        }
    }

    void releaseVoice(AudioSourceState& state) {
        if (!state.hasVoice())
            return;
        pool.release(state.voice);
        state.voice = AudioSourceState::kNoVoice;
    }

    // The oldest one-shot that holds a voice: the sound a listener misses least.
    AudioSourceState* stealCandidate() const {
        AudioSourceState* oldest = nullptr;
        for (std::size_t voice = 0; voice < pool.size(); ++voice) {
            AudioSourceState* owner = pool.owner(voice);
            // Loops are passed over, as they would not end by themselves. On equal start times the
            // strict comparison keeps the lower voice index.
            if (owner != nullptr && !owner->loop &&
                (oldest == nullptr || owner->startedAt < oldest->startedAt)) {
                oldest = owner;
            }
        }
        return oldest;
    }

    bool takeVoice(AudioSourceState& state, double time) {
        std::optional<std::size_t> voice = pool.freeVoice();
        if (!voice) {
            AudioSourceState* victim = stealCandidate();
            if (victim == nullptr) {
                logWarning("AudioEngine", "play", "clip", state.clip->name(), "refused",
                           "every voice holds a loop", "voices", pool.size());
                return false;
            }
            logInfo("AudioEngine", "play", "clip", state.clip->name(), "stole",
                    victim->clip->name());
            // The number is copied first, because releaseVoice() resets the victim's own to
            // kNoVoice. The Stolen event comes before halt(), so it shows the victim as it was
            // when cut off.
            voice = victim->voice;
            releaseVoice(*victim);
            record(AudioEventKind::Stolen, *victim, time);
            victim->halt();
        }
        pool.assign(*voice, &state);
        state.voice = *voice;
        return true;
    }

    // The source has reached its (possibly delayed) start; `time` is when, on the clock.
    void startSounding(AudioSourceState& state, double time) {
        if (!takeVoice(state, time)) {
            record(AudioEventKind::Refused, state, time);
            state.halt();
            return;
        }
        state.startedAt = time;
        record(AudioEventKind::Start, state, time);
        soundVoice(state);
    }

    void soundVoice(const AudioSourceState& state) {
        // The clip may have been loaded without a device, or have lost its buffer in a restart, so
        // its samples are put in place before the voice starts.
        cache.upload(*state.clip);
        // The voice starts held if either the source or the whole engine is paused; the matching
        // resume lets it go.
        pool.start(state.voice, state.clip->deviceBuffer(), settingsOf(state), state.position,
                   state.paused || pausedAll);
    }

    void advance(AudioSourceState& state, double dt) {
        const AudioSourceState::Step step = state.advance(dt);
        // Step times count from the start of this update, and the clock moves on only after the
        // sources. With the clock at 10, a start 0.04 s into the step is recorded at 10.04.
        if (step.startedAfter && !step.finishedAfter)
            startSounding(state, clock + *step.startedAfter);
        if (step.startedAfter && step.finishedAfter) {
            // Started and over within one update: nothing to sound, but both happened.
            record(AudioEventKind::Start, state, clock + *step.startedAfter);
        }
        if (step.finishedAfter) {
            releaseVoice(state);
            record(AudioEventKind::Finish, state, clock + *step.finishedAfter);
        }
    }

    // After a restart the sounding sources carry on, on the new device, from where they are.
    void resumeOnNewDevice() {
        for (const auto& [id, state] : sources) {
            if (state->phase != AudioSourceState::Phase::Playing)
                continue;
            // With fewer voices than before, sources compete again in id order. Given two voices
            // and one-shots 1, 2 and 3 started at 5, 4 and 6 s, the third takes the voice of
            // source 2, the oldest.
            if (!takeVoice(*state, clock)) {
                record(AudioEventKind::Refused, *state, clock);
                state->halt();
                continue;
            }
            soundVoice(*state);
        }
    }
};

namespace {
// Read once, in the engine's constructor, so setStartOutput() has an effect only before the first
// get().
AudioOutput gStartOutput = AudioOutput::Default;
}

void AudioEngine::setStartOutput(AudioOutput output) {
    gStartOutput = output;
}

AudioEngine& AudioEngine::get() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {
    // The result is not needed: the pool is attached either way, and hasDevice() tells whether a
    // device opened.
    impl_->device.open(gStartOutput);
    impl_->pool.attach(impl_->device, kDefaultVoices);
}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that class.
AudioEngine::~AudioEngine() = default;

bool AudioEngine::restart(AudioOutput output, std::size_t maxVoices) {
    // Nothing is halted, so phase and position survive for resumeOnNewDevice(). Voices and buffer
    // ids of the old device must be gone before open() closes it: upload() would take a stale id
    // for a buffer on the new one.
    for (const auto& [id, state] : impl_->sources)
        state->voice = AudioSourceState::kNoVoice;
    impl_->pool.detach();
    impl_->cache.forgetDeviceBuffers();
    impl_->device.open(output);
    // A request for 0 voices becomes 1.
    impl_->pool.attach(impl_->device, std::max<std::size_t>(maxVoices, 1));
    impl_->resumeOnNewDevice();
    return impl_->device.isOpen();
}

bool AudioEngine::hasDevice() const {
    return impl_->device.isOpen();
}

AudioOutput AudioEngine::output() const {
    return impl_->device.output();
}

const std::string& AudioEngine::deviceName() const {
    return impl_->device.name();
}

std::size_t AudioEngine::maxVoices() const {
    return impl_->pool.size();
}

std::size_t AudioEngine::voicesInUse() const {
    return impl_->pool.inUse();
}

void AudioEngine::setAssetRoot(std::filesystem::path root) {
    impl_->cache.setRoot(std::move(root));
}

const std::filesystem::path& AudioEngine::assetRoot() const {
    return impl_->cache.root();
}

AudioClipPtr AudioEngine::loadClip(std::string_view resourceName) {
    return impl_->cache.load(resourceName);
}

void AudioEngine::update(double unscaledDt) {
    const double dt = std::isfinite(unscaledDt) && unscaledDt > 0.0 ? unscaledDt : 0.0;
    // Group gains move before the sources, so a sound that starts in this update gets the new
    // gain. Mixer and clock also run on during pauseAll(); only the sources stand still.
    impl_->mixer.update(dt);
    if (!impl_->pausedAll) {
        for (const auto& [id, state] : impl_->sources)
            impl_->advance(*state, dt);
    }
    impl_->clock += dt;
}

void AudioEngine::pauseAll() {
    if (impl_->pausedAll)
        return;
    // The sources' own paused flags are left alone, which lets resumeAll() tell them apart. A
    // second call returns above and records nothing.
    impl_->pausedAll = true;
    for (const auto& [id, state] : impl_->sources) {
        if (state->hasVoice())
            impl_->pool.pause(state->voice);
    }
    impl_->recordEngine(AudioEventKind::PauseAll);
}

void AudioEngine::resumeAll() {
    if (!impl_->pausedAll)
        return;
    impl_->pausedAll = false;
    for (const auto& [id, state] : impl_->sources) {
        if (state->hasVoice() && !state->paused)
            impl_->pool.resume(state->voice);
    }
    impl_->recordEngine(AudioEventKind::ResumeAll);
}

bool AudioEngine::isPausedAll() const {
    return impl_->pausedAll;
}

double AudioEngine::clock() const {
    return impl_->clock;
}

AudioMixer& AudioEngine::mixer() {
    return impl_->mixer;
}

AudioRecorder& AudioEngine::recorder() {
    return impl_->recorder;
}

std::vector<float> AudioEngine::renderLoopback(std::size_t frames) {
    return impl_->device.renderLoopback(frames);
}

void AudioEngine::attach(AudioSourceState& state) {
    state.id = impl_->nextId++;
    // Keeps the address of the state, so it must not move, and must be detached before it is
    // destroyed.
    impl_->sources.emplace(state.id, &state);
}

void AudioEngine::detach(AudioSourceState& state) {
    // Stopping first releases the voice, so the pool keeps no owner pointer to a state about to go
    // away.
    stop(state);
    impl_->sources.erase(state.id);
}

void AudioEngine::play(AudioSourceState& state, double delay) {
    if (!state.clip)
        return;  // nothing to play; the caller reports a missing clip
    // Giving the old voice back first means a replay can reuse it instead of stealing another. No
    // Stop event is recorded for the replay here.
    impl_->releaseVoice(state);
    state.begin(delay);
    impl_->record(AudioEventKind::Play, state, impl_->clock, state.delayLeft);
    // With a delay still to run the source takes no voice yet; advance() starts it in a later
    // update().
    if (state.phase == AudioSourceState::Phase::Playing)
        impl_->startSounding(state, impl_->clock);
}

void AudioEngine::stop(AudioSourceState& state) {
    if (!state.isActive())
        return;
    impl_->releaseVoice(state);
    // Recorded before halt(), so the event describes the source as it was while active.
    impl_->record(AudioEventKind::Stop, state, impl_->clock);
    state.halt();
}

void AudioEngine::pause(AudioSourceState& state) {
    if (!state.isPlaying())
        return;
    state.paused = true;
    if (state.hasVoice())
        impl_->pool.pause(state.voice);
    impl_->record(AudioEventKind::Pause, state, impl_->clock);
}

void AudioEngine::resume(AudioSourceState& state) {
    if (!state.isActive() || !state.paused)
        return;
    state.paused = false;
    // During pauseAll() only the flag changes; resumeAll() then finds it cleared and resumes the
    // voice.
    if (state.hasVoice() && !impl_->pausedAll)
        impl_->pool.resume(state.voice);
    impl_->record(AudioEventKind::Resume, state, impl_->clock);
}

void AudioEngine::changed(AudioSourceState& state, std::optional<AudioEventKind> record) {
    // A sounding voice follows the change at once. An inactive source keeps its new settings
    // without an event.
    if (state.hasVoice())
        impl_->pool.apply(state.voice, impl_->settingsOf(state));
    if (record && state.isActive())
        impl_->record(*record, state, impl_->clock);
}

}  // namespace px

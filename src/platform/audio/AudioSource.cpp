/*
 * Gives callers a handle on a heap-allocated state that is attached to the engine on construction
 * and detached before it is freed. Setters check the value, store it in the state and then tell
 * the engine; playback calls go straight to the engine. A moved-from source has no state: its
 * setters and playback calls do nothing, and its getters return fixed defaults.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSourceState.h"

namespace px {

AudioSource::AudioSource() : state_(std::make_unique<AudioSourceState>()) {
    AudioEngine::get().attach(*state_);
}

AudioSource::~AudioSource() {
    if (state_)
        AudioEngine::get().detach(*state_);
}

// The engine knows the state by its address, which a move keeps.
AudioSource::AudioSource(AudioSource&& other) noexcept = default;

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // The engine has to let go of the old state before the next assignment frees it.
        if (state_)
            AudioEngine::get().detach(*state_);
        state_ = std::move(other.state_);
    }
    return *this;
}

void AudioSource::setClip(AudioClipPtr clip) {
    // Clips are compared by pointer, so setting the same one again lets it play on.
    if (!state_ || clip == state_->clip)
        return;
    AudioEngine::get().stop(*state_);
    state_->clip = std::move(clip);
}

const AudioClipPtr& AudioSource::clip() const {
    // The getter returns a reference, so the empty result needs an object that outlives the call.
    static const AudioClipPtr none;
    return state_ ? state_->clip : none;
}

void AudioSource::setVolume(float volume) {
    if (!state_ || std::isnan(volume))
        return;
    state_->volume = std::max(volume, 0.0f);
    AudioEngine::get().changed(*state_, AudioEventKind::Volume);
}

float AudioSource::volume() const {
    return state_ ? state_->volume : 0.0f;
}

void AudioSource::setPitch(float pitch) {
    if (!state_ || std::isnan(pitch))
        return;
    state_->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    AudioEngine::get().changed(*state_, AudioEventKind::Pitch);
}

float AudioSource::pitch() const {
    return state_ ? state_->pitch : 1.0f;
}

void AudioSource::setLoop(bool loop) {
    if (!state_ || state_->loop == loop)
        return;
    state_->loop = loop;
    // No event kind goes with this change, unlike volume and pitch.
    AudioEngine::get().changed(*state_, std::nullopt);
}

bool AudioSource::loop() const {
    return state_ && state_->loop;
}

void AudioSource::setGroup(AudioGroup group) {
    if (!state_)
        return;
    state_->group = group;
    AudioEngine::get().changed(*state_, std::nullopt);
}

AudioGroup AudioSource::group() const {
    return state_ ? state_->group : AudioGroup::Master;
}

void AudioSource::play(double delaySeconds) {
    // A NaN or infinite delay counts as 0.
    if (state_)
        AudioEngine::get().play(*state_, std::isfinite(delaySeconds) ? delaySeconds : 0.0);
}

void AudioSource::stop() {
    if (state_)
        AudioEngine::get().stop(*state_);
}

void AudioSource::pause() {
    if (state_)
        AudioEngine::get().pause(*state_);
}

void AudioSource::resume() {
    if (state_)
        AudioEngine::get().resume(*state_);
}

bool AudioSource::isPlaying() const {
    return state_ && state_->isPlaying();
}

bool AudioSource::isPaused() const {
    return state_ && state_->isActive() && state_->paused;
}

double AudioSource::time() const {
    return state_ ? state_->position : 0.0;
}

std::uint64_t AudioSource::id() const {
    return state_ ? state_->id : 0;
}

}  // namespace px

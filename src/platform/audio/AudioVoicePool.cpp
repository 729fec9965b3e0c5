/*
 * Manages a fixed set of voices and the OpenAL source and lowpass filter behind each. A voice is
 * busy while it has an owner, whether or not it has a source; calls on a voice without a source
 * skip the OpenAL work. The device is borrowed, so it must still exist when detach or the
 * destructor frees the voices.
 */
#include "platform/audio/AudioVoicePool.h"

#include <AL/efx.h>

#include <algorithm>

#include "platform/scene/Log.h"

namespace px {

namespace {

// The game's sounds are not placed in space: every source sits on the listener, unattenuated.
void makeNonPositional(ALuint source) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    // OpenAL's default maximum is 1, which would cut off gains above unity.
    alSourcef(source, AL_MAX_GAIN, AudioVoicePool::kMaxGain);
}

ALuint createSource() {
    // Clears any earlier error, so the check below speaks only for alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    makeNonPositional(source);
    return source;
}

}  // namespace

AudioVoicePool::~AudioVoicePool() {
    detach();
}

void AudioVoicePool::attach(AudioDevice& device, std::size_t count) {
    detach();
    device_ = &device;
    voices_.resize(count);
    // The voices stay in place with source 0, so they can still be assigned and counted.
    if (!device.isOpen())
        return;
    for (std::size_t i = 0; i < count; ++i) {
        voices_[i].source = createSource();
        if (voices_[i].source == 0) {
            // The device allows fewer sources than asked: keep only the voices it can sound.
            logWarning("AudioVoicePool", "attach", "voices", count, "device", i);
            voices_.resize(i);
            break;
        }
        voices_[i].filter = device.createLowpassFilter();
    }
}

void AudioVoicePool::detach() {
    for (Voice& voice : voices_) {
        if (voice.source != 0) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            alDeleteSources(1, &voice.source);
        }
        if (device_ != nullptr)
            device_->deleteFilter(voice.filter);
    }
    voices_.clear();
}

std::size_t AudioVoicePool::inUse() const {
    return static_cast<std::size_t>(std::count_if(
        voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.owner != nullptr; }));
}

std::optional<std::size_t> AudioVoicePool::freeVoice() const {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].owner == nullptr)
            return i;
    }
    return std::nullopt;
}

void AudioVoicePool::release(std::size_t voice) {
    Voice& slot = voices_[voice];
    if (slot.source != 0) {
        alSourceStop(slot.source);
        // OpenAL does not delete a buffer while a source still holds it, so the voice lets go of
        // it here.
        alSourcei(slot.source, AL_BUFFER, 0);
    }
    slot.owner = nullptr;
}

void AudioVoicePool::start(std::size_t voice, ALuint buffer, const VoiceSettings& settings,
                           double offset, bool paused) {
    const ALuint source = voices_[voice].source;
    if (source == 0 || buffer == 0)
        return;
    // The buffer of a playing or paused source cannot be changed, so it is stopped first. Settings
    // and offset are set before playing, so the first samples already have them.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    apply(voice, settings);
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    alSourcePlay(source);
    // Pausing works only on a playing source, so it is started first; resume then goes on from the
    // offset.
    if (paused)
        alSourcePause(source);
}

void AudioVoicePool::apply(std::size_t voice, const VoiceSettings& settings) {
    const Voice& slot = voices_[voice];
    if (slot.source == 0)
        return;
    // A volume of 1 at +20 dB is a gain of 10, held to 4 here.
    alSourcef(slot.source, AL_GAIN, std::clamp(settings.gain, 0.0f, kMaxGain));
    alSourcef(slot.source, AL_PITCH, settings.pitch);
    alSourcei(slot.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    if (slot.filter == 0)
        return;
    if (settings.highCut < 1.0f) {
        device_->setLowpassHighGain(slot.filter, std::max(settings.highCut, 0.0f));
        // A source takes the filter's values when the filter is attached, so it is attached again
        // after each change.
        alSourcei(slot.source, AL_DIRECT_FILTER, static_cast<ALint>(slot.filter));
    } else {
        alSourcei(slot.source, AL_DIRECT_FILTER, AL_FILTER_NULL);
    }
}

void AudioVoicePool::pause(std::size_t voice) {
    if (voices_[voice].source != 0)
        alSourcePause(voices_[voice].source);
}

void AudioVoicePool::resume(std::size_t voice) {
    // Playing a paused source continues it, but one that is already playing would start over.
    if (voices_[voice].source != 0)
        alSourcePlay(voices_[voice].source);
}

}  // namespace px

/*
 * Owns one OpenAL device and its current context, and wraps the buffer, filter and loopback calls
 * made on them. open() picks a playback or loopback device, creates the context and looks for
 * filter support; a failure on the way ends in close(), which leaves the object closed and ready
 * for another open(). isOpen() rests on the context alone, and the wrappers test it before calling
 * OpenAL. The define has to precede the OpenAL headers, since it makes them declare the extension
 * functions used here.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/AudioDevice.h"

#include <AL/alext.h>
#include <AL/efx.h>

#include "platform/scene/Log.h"

namespace px {

namespace {

std::string deviceName(ALCdevice* device) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}

}  // namespace

AudioDevice::~AudioDevice() {
    close();
}

ALCdevice* AudioDevice::openLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE)
        return nullptr;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    // A loopback device mixes in the format its context asks for, so support for stereo floats at
    // kLoopbackRate is checked before a context is created.
    if (device != nullptr && alcIsRenderFormatSupportedSOFT(device, kLoopbackRate, ALC_STEREO_SOFT,
                                                            ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(device);
        return nullptr;
    }
    return device;
}

bool AudioDevice::createContext() {
    // No auxiliary sends: the game's sounds go straight out (a low-pass at most), and OpenAL
    // Soft keeps each send's mixing state in every one of its 256 voices (megabytes).
    const ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         kLoopbackRate,
                                         ALC_MAX_AUXILIARY_SENDS,
                                         0,
                                         0};
    // Attribute lists are key and value pairs ended by a single 0.
    const ALCint deviceAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    context_ = alcCreateContext(
        device_, output_ == AudioOutput::Loopback ? loopbackAttributes : deviceAttributes);
    if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
        if (context_ != nullptr)
            alcDestroyContext(context_);
        // Keeps isOpen() false after a failure. The device itself stays open here; open() closes
        // it.
        context_ = nullptr;
        return false;
    }
    return true;
}

bool AudioDevice::open(AudioOutput output) {
    close();
    if (output == AudioOutput::None) {
        logInfo("AudioDevice", "open", "device", "none", "sound", "off");
        return false;
    }
    // Set before createContext(), which reads output_ to choose its attributes.
    output_ = output;
    device_ = output == AudioOutput::Loopback ? openLoopback() : alcOpenDevice(nullptr);
    if (device_ == nullptr || !createContext()) {
        // Logged before close(), because the reason depends on device_, which close() resets.
        logWarning("AudioDevice", "open", "device", "none", "reason",
                   device_ == nullptr ? "no audio device could be opened" : "no context", "sound",
                   "off");
        close();
        return false;
    }
    name_ = deviceName(device_);
    hasFilters_ = alcIsExtensionPresent(device_, "ALC_EXT_EFX") == ALC_TRUE;
    logInfo("AudioDevice", "open", "device", name_, "filters", hasFilters_ ? "yes" : "no");
    return true;
}

void AudioDevice::close() {
    if (context_ != nullptr) {
        // The context must stop being current before it is destroyed, and be destroyed before its
        // device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    // Closing the device frees every buffer and filter it still holds.
    if (device_ != nullptr)
        alcCloseDevice(device_);
    device_ = nullptr;
    hasFilters_ = false;
    name_.clear();
}

ALuint AudioDevice::createBuffer(const std::vector<std::int16_t>& samples, int channels,
                                 int sampleRate) {
    if (!isOpen() || samples.empty())
        return 0;
    // Clears an older error, so that the check below sees just the errors of this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, or 176400 bytes.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        if (alIsBuffer(buffer) == AL_TRUE)
            alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioDevice::deleteBuffer(ALuint buffer) {
    if (isOpen() && buffer != 0)
        alDeleteBuffers(1, &buffer);
}

ALuint AudioDevice::createLowpassFilter() {
    if (!isOpen() || !hasFilters_)
        return 0;
    alGetError();
    ALuint filter = 0;
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(filter, AL_LOWPASS_GAIN, 1.0f);
    // With both gains at 1 the filter changes nothing until setLowpassHighGain() lowers this one.
    alFilterf(filter, AL_LOWPASS_GAINHF, 1.0f);
    if (alGetError() != AL_NO_ERROR) {
        deleteFilter(filter);
        return 0;
    }
    return filter;
}

void AudioDevice::setLowpassHighGain(ALuint filter, float highGain) {
    if (isOpen() && filter != 0)
        alFilterf(filter, AL_LOWPASS_GAINHF, highGain);
}

void AudioDevice::deleteFilter(ALuint filter) {
    if (isOpen() && filter != 0 && alIsFilter(filter) == AL_TRUE)
        alDeleteFilters(1, &filter);
}

std::vector<float> AudioDevice::renderLoopback(std::size_t frames) {
    if (!isOpen() || output_ != AudioOutput::Loopback)
        return {};
    // Two floats a frame: 441 frames give 882 values, or 10 ms at kLoopbackRate. Rendering moves
    // the mix on by that much.
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

}  // namespace px

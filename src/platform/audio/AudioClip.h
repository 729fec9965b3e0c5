#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace px {

// A loaded sound or music clip. Clips are shared and immutable for their users: the same
// resource name always gives the same clip object, so comparing pointers compares clips.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, int sampleRate, int channels,
              std::size_t frames);

    // Resource name, such as "sounds/bomb".
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }

    // The audio device's copy of the samples; 0 while no device holds one. For the audio layer.
    unsigned int deviceBuffer() const { return deviceBuffer_; }
    void setDeviceBuffer(unsigned int buffer) const { deviceBuffer_ = buffer; }

private:
    std::string name_;
    std::filesystem::path file_;
    int sampleRate_;
    int channels_;
    std::size_t frames_;
    // Uploaded lazily and dropped when the device closes; not part of what the clip is.
    mutable unsigned int deviceBuffer_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace px

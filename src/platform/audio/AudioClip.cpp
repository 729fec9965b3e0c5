/*
 * Stores the clip's metadata; the device buffer id starts at 0, so samples are uploaded separately
 * after construction.
 */
#include "platform/audio/AudioClip.h"

namespace px {

AudioClip::AudioClip(std::string name, std::filesystem::path file, int sampleRate, int channels,
                     std::size_t frames)
    : name_(std::move(name)),
      file_(std::move(file)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames) {}

}  // namespace px

#pragma once
#include <filesystem>

#include "synth/AudioBuffer.h"

namespace px::synth {

// 16-bit PCM WAV files. Writing goes through a temporary file renamed into place, so a failed
// build never leaves half a clip behind that would look up to date.
class WavFile {
public:
    static void write(const std::filesystem::path& path, const AudioBuffer& buffer);
    // Reads a 16-bit PCM WAV file; throws std::runtime_error for anything else.
    static AudioBuffer read(const std::filesystem::path& path);
};

}  // namespace px::synth

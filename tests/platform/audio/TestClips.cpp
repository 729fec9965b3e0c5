/*
 * Synthesizes short sine-wave WAV files in a temporary folder and hands out that folder's path.
 * The first call to root() builds a static ClipFolder, whose member initializer runs writeClips();
 * later calls return the same path and write nothing. The folder is removed by the static's
 * destructor at normal program exit.
 */
#include "platform/audio/TestClips.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "synth/AudioBuffer.h"
#include "synth/WavFile.h"

namespace px::test {

namespace {

void writeSine(const std::filesystem::path& file, double seconds, double hz, double amplitude,
               int channels) {
    constexpr int kRate = 44100;
    // Rounding to the nearest frame keeps floating-point error from dropping one: 0.1 s at 44100
    // Hz gives 4410 frames.
    synth::AudioBuffer buffer(kRate, channels,
                              static_cast<std::size_t>(std::llround(seconds * kRate)));
    for (std::size_t f = 0; f < buffer.frames(); ++f) {
        const double value = amplitude * std::sin(2.0 * std::numbers::pi * hz * f / kRate);
        for (int c = 0; c < channels; ++c)
            buffer.at(f, c) = static_cast<float>(value);
    }
    synth::WavFile::write(file, buffer);
}

std::filesystem::path writeClips() {
    // The process id keeps test programs that run at the same time out of each other's folders.
    const auto root =
        std::filesystem::temp_directory_path() / ("px_audio_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    writeSine(root / "sounds/half.wav", TestClips::kHalf, 440.0, 0.5, 1);
    writeSine(root / "sounds/tenth.wav", TestClips::kTenth, 440.0, 0.5, 1);
    writeSine(root / "sounds/tone.wav", 2.0, 1000.0, 0.5, 1);
    writeSine(root / "sounds/high.wav", 2.0, 6000.0, 0.5, 1);
    writeSine(root / "music/second.wav", 1.0, 330.0, 0.5, 2);
    writeSine(root / "sounds/quad.wav", 0.1, 440.0, 0.5, 4);
    std::ofstream(root / "sounds/broken.wav") << "RIFF but not really a wave file";
    return root;
}

// Removes the folder when the test program ends.
struct ClipFolder {
    std::filesystem::path path = writeClips();
    ~ClipFolder() {
        // With an error code, remove_all reports a filesystem error instead of throwing, which
        // would end the program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::filesystem::path& TestClips::root() {
    static const ClipFolder folder;
    return folder.path;
}

}  // namespace px::test

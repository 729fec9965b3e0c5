#pragma once
#include <filesystem>

namespace px::test {

// Clips of known length and content, written once per test program into a temporary asset
// folder, so that timing tests do not depend on how the game's own sounds are tuned.
//   sounds/half    0.5 s mono 440 Hz sine
//   sounds/tenth   0.1 s mono
//   sounds/tone    2 s mono 1 kHz sine at half scale (for measuring the output)
//   sounds/high    2 s mono 6 kHz sine at half scale (for the high cut)
//   music/second   1 s stereo
//   sounds/broken  a .wav file that is not audio
//   sounds/quad    a 4-channel file, which the layer does not play
class TestClips {
public:
    static const std::filesystem::path& root();
    static constexpr double kHalf = 0.5;
    static constexpr double kTenth = 0.1;
};

}  // namespace px::test

/*
 * Adds decaying repeats of a sound to its own buffer. The length of the fade is computed apart
 * from the rendering, so a caller can size the buffer first; applying the echo never lengthens it,
 * and repeats past the end are lost.
 */
#include "synth/Echo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace px::synth {

double Echo::tail() const {
    if (!active())
        return 0.0;
    // Keeps zero out of the logarithm below; the second repeat would be inaudible anyway.
    if (feedback <= 0.001)
        return time;
    // Repeat n has level mix * feedback^(n-1), solved here for 0.001. With mix and feedback at 0.5
    // this gives 8.97, so the tail is 9.97 delays.
    const double repeats = std::log(0.001 / mix) / std::log(feedback);
    return time * std::max(1.0, repeats + 1.0);
}

void Echo::apply(AudioBuffer& buffer) const {
    if (!active())
        return;
    const auto delay = static_cast<std::size_t>(std::llround(time * buffer.sampleRate()));
    if (delay == 0)
        return;
    const std::size_t frames = buffer.frames();
    const int channels = buffer.channels();
    // The delay line holds what the echo itself outputs, so repeats feed back into it.
    std::vector<float> wet(buffer.samples().size(), 0.0f);
    // Going forward means the wet value one delay back is already final. The dry buffer stays
    // untouched until the end, or repeats would be fed in twice.
    for (std::size_t frame = delay; frame < frames; ++frame) {
        for (int c = 0; c < channels; ++c) {
            const float dry = buffer.at(frame - delay, c);
            const float previous = wet[(frame - delay) * static_cast<std::size_t>(channels) +
                                       static_cast<std::size_t>(c)];
            wet[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<float>(dry * mix + previous * feedback);
        }
    }
    for (std::size_t i = 0; i < wet.size(); ++i)
        buffer.samples()[i] += wet[i];
}

}  // namespace px::synth

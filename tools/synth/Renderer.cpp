#include "synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "synth/Voice.h"

namespace px::synth {

namespace {

// One-shots fade in and out over these few milliseconds so they start and end on silence.
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.005;
// The DC blocker of one-shots passes everything above a few hertz.
constexpr double kDcBlockerHz = 5.0;

std::size_t framesOf(double seconds, int rate) {
    return static_cast<std::size_t>(std::ceil(std::max(seconds, 0.0) * rate));
}

// Seconds from the start of the recipe until a track has fallen silent.
double trackEnd(const Track& track) {
    const Voice voice(track.voice);
    double end = 0.0;
    for (const Note& note : track.notes) {
        end = std::max(end, note.start + note.gate + voice.tail());
    }
    return end + track.echo.tail();
}

AudioBuffer renderTrack(const Track& track, int rate, int channels, std::size_t frames) {
    AudioBuffer buffer(rate, channels, frames);
    const Voice voice(track.voice);
    for (const Note& note : track.notes)
        voice.render(note, buffer);
    track.echo.apply(buffer);
    return buffer;
}

AudioBuffer mixTracks(const Recipe& recipe) {
    double end = recipe.duration;
    for (const Track& track : recipe.tracks)
        end = std::max(end, trackEnd(track));
    end += recipe.echo.tail();
    AudioBuffer mix(recipe.sampleRate, recipe.channels, framesOf(end, recipe.sampleRate) + 1);
    for (const Track& track : recipe.tracks) {
        mix.mix(renderTrack(track, recipe.sampleRate, recipe.channels, mix.frames()));
    }
    recipe.echo.apply(mix);
    return mix;
}

// Folds everything past one period back onto the start, where the next pass of the loop plays
// it: release tails and echoes of the last bar ring over the first, and the seam joins exactly
// like any other moment of the sound.
AudioBuffer foldLoop(const AudioBuffer& full, std::size_t period) {
    AudioBuffer loop(full.sampleRate(), full.channels(), period);
    for (std::size_t frame = 0; frame < full.frames(); ++frame) {
        for (int c = 0; c < full.channels(); ++c)
            loop.at(frame % period, c) += full.at(frame, c);
    }
    return loop;
}

AudioBuffer truncate(const AudioBuffer& full, std::size_t frames) {
    AudioBuffer clip(full.sampleRate(), full.channels(), frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int c = 0; c < full.channels(); ++c)
            clip.at(frame, c) = full.at(frame, c);
    }
    return clip;
}

// A loop loses its mean exactly (a constant keeps it periodic); a one-shot goes through a DC
// blocker, which starts from silence and so adds no step at the start.
void removeDc(AudioBuffer& buffer, bool loop) {
    const std::size_t frames = buffer.frames();
    for (int c = 0; c < buffer.channels(); ++c) {
        if (loop) {
            double sum = 0.0;
            for (std::size_t f = 0; f < frames; ++f)
                sum += buffer.at(f, c);
            const auto mean = static_cast<float>(sum / static_cast<double>(frames));
            for (std::size_t f = 0; f < frames; ++f)
                buffer.at(f, c) -= mean;
            continue;
        }
        const double r = 1.0 - 2.0 * std::numbers::pi * kDcBlockerHz / buffer.sampleRate();
        double previousIn = 0.0, previousOut = 0.0;
        for (std::size_t f = 0; f < frames; ++f) {
            const double in = buffer.at(f, c);
            previousOut = in - previousIn + r * previousOut;
            previousIn = in;
            buffer.at(f, c) = static_cast<float>(previousOut);
        }
    }
}

void fadeEnds(AudioBuffer& buffer) {
    const std::size_t frames = buffer.frames();
    const std::size_t fadeIn = std::min(framesOf(kFadeInSeconds, buffer.sampleRate()), frames);
    const std::size_t fadeOut = std::min(framesOf(kFadeOutSeconds, buffer.sampleRate()), frames);
    for (int c = 0; c < buffer.channels(); ++c) {
        for (std::size_t f = 0; f < fadeIn; ++f) {
            buffer.at(f, c) *= static_cast<float>(f) / static_cast<float>(fadeIn);
        }
        for (std::size_t f = 0; f < fadeOut; ++f) {
            buffer.at(frames - 1 - f, c) *= static_cast<float>(f) / static_cast<float>(fadeOut);
        }
    }
}

void normalise(AudioBuffer& buffer, double peak) {
    float loudest = 0.0f;
    for (const float sample : buffer.samples())
        loudest = std::max(loudest, std::abs(sample));
    if (!(loudest > 1e-6f))
        throw std::runtime_error("the recipe renders to silence");
    const auto scale = static_cast<float>(peak / loudest);
    for (float& sample : buffer.samples())
        sample *= scale;
}

}  // namespace

AudioBuffer Renderer::render(const Recipe& recipe) {
    const auto period = static_cast<std::size_t>(std::llround(recipe.duration * recipe.sampleRate));
    if (period == 0)
        throw std::runtime_error("the recipe lasts no time at all");
    const AudioBuffer mix = mixTracks(recipe);
    AudioBuffer clip = recipe.loop ? foldLoop(mix, period) : truncate(mix, period);
    removeDc(clip, recipe.loop);
    if (!recipe.loop)
        fadeEnds(clip);
    normalise(clip, recipe.peak);
    return clip;
}

}  // namespace px::synth

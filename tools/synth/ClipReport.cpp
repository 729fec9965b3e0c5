/*
 * Measures a finished buffer and prints the result as one line of text. Levels and the loop seam
 * are taken from the samples of each channel, while the spectrum comes from a mono mix cut into
 * blocks and passed through an FFT. The measuring helpers fill a report that starts at its zero
 * defaults, since the peak, clip count and offset build on the values already there.
 */
#include "synth/ClipReport.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <vector>

namespace px::synth {

namespace {

constexpr std::size_t kFftSize = 4096;

// In-place radix-2 transform without scaling; the size must be a power of two.
void fft(std::vector<std::complex<double>>& data) {
    const std::size_t n = data.size();
    // Puts the input into bit-reversed order, with j counting along as the mirror of i. For n = 8,
    // i = 1 pairs with j = 4; the i < j test swaps each pair once, as a second swap would undo the
    // first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    // Merges neighbouring transforms of half the length into one, doubling until a single one
    // spans the data.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto even = data[start + k];
                // Both inputs are read before either slot is overwritten.
                const auto odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

std::vector<double> monoMix(const AudioBuffer& buffer) {
    std::vector<double> mono(buffer.frames(), 0.0);
    for (std::size_t f = 0; f < mono.size(); ++f) {
        for (int c = 0; c < buffer.channels(); ++c)
            mono[f] += buffer.at(f, c);
        // Averaging keeps the mix in the range of the channels; sound in opposite phase cancels
        // and is missing from the bands.
        mono[f] /= buffer.channels();
    }
    return mono;
}

// Average power per band over Hann-windowed blocks (the last block zero-padded).
std::array<double, ClipReport::kBandEdges.size() + 1> bandShares(const AudioBuffer& buffer) {
    std::array<double, ClipReport::kBandEdges.size() + 1> bands{};
    const std::vector<double> mono = monoMix(buffer);
    for (std::size_t start = 0; start < mono.size(); start += kFftSize) {
        std::vector<std::complex<double>> block(kFftSize);
        for (std::size_t i = 0; i < kFftSize && start + i < mono.size(); ++i) {
            // The window fades each block to zero at its edges, so the cuts do not smear energy
            // across the bands.
            const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kFftSize);
            block[i] = mono[start + i] * window;
        }
        fft(block);
        // Bin 0, the constant offset, is left out, and the upper half only mirrors the lower for
        // real input.
        for (std::size_t bin = 1; bin < kFftSize / 2; ++bin) {
            const double hz = static_cast<double>(bin) * buffer.sampleRate() / kFftSize;
            // A frequency equal to an edge goes to the band above. At 44100 Hz bins are 10.77 Hz
            // apart, so bin 11 (118.4 Hz) falls in band 0 and bin 12 (129.2 Hz) in band 1.
            const auto edge =
                std::upper_bound(ClipReport::kBandEdges.begin(), ClipReport::kBandEdges.end(), hz);
            bands[static_cast<std::size_t>(edge - ClipReport::kBandEdges.begin())] +=
                std::norm(block[bin]);
        }
    }
    double total = 0.0;
    for (const double band : bands)
        total += band;
    // Silence leaves every share at 0 instead of dividing by zero.
    if (total > 0.0) {
        for (double& band : bands)
            band /= total;
    }
    return bands;
}

void measureLevels(const AudioBuffer& buffer, ClipReport& report) {
    double sumSquares = 0.0;
    for (const float sample : buffer.samples()) {
        report.peak = std::max(report.peak, static_cast<double>(std::abs(sample)));
        sumSquares += static_cast<double>(sample) * sample;
        // The limit is about 0.999985, so samples a hair below 1 count as well.
        if (std::abs(sample) >= 32767.0f / 32767.5f)
            ++report.clipped;
    }
    // The floor of 1 makes an empty buffer read 0 instead of 0/0.
    report.rms = std::sqrt(sumSquares / std::max<std::size_t>(buffer.samples().size(), 1));
    for (int c = 0; c < buffer.channels(); ++c) {
        double sum = 0.0;
        for (std::size_t f = 0; f < buffer.frames(); ++f)
            sum += buffer.at(f, c);
        const double mean = sum / std::max<std::size_t>(buffer.frames(), 1);
        // Compares magnitudes but stores the signed mean, so the direction of the offset survives.
        if (std::abs(mean) > std::abs(report.dc))
            report.dc = mean;
    }
}

void measureSeam(const AudioBuffer& buffer, ClipReport& report) {
    const std::size_t frames = buffer.frames();
    // A single frame has no step to compare with, and the percentile below needs at least one.
    if (frames < 2)
        return;
    std::vector<float> steps;
    steps.reserve((frames - 1) * static_cast<std::size_t>(buffer.channels()));
    double seam = 0.0;
    for (int c = 0; c < buffer.channels(); ++c) {
        for (std::size_t f = 1; f < frames; ++f) {
            steps.push_back(std::abs(buffer.at(f, c) - buffer.at(f - 1, c)));
        }
        const float first = buffer.at(0, c), last = buffer.at(frames - 1, c);
        seam = std::max(seam, static_cast<double>(std::abs(first - last)));
        report.firstSample = std::max(report.firstSample, static_cast<double>(std::abs(first)));
        report.lastSample = std::max(report.lastSample, static_cast<double>(std::abs(last)));
    }
    // With 2000 steps this is index 1998; the index stays below the size for any non-empty list.
    const auto sharpest = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    // Only the element at that rank has to be in its sorted place, which is cheaper than a full
    // sort.
    std::nth_element(steps.begin(), sharpest, steps.end());
    report.seamJump = *sharpest > 0.0f ? seam / *sharpest : 0.0;
}

// The floor keeps the logarithm finite: silence reads -180 dB, and 0.5 reads about -6 dB.
double decibels(double value) {
    return 20.0 * std::log10(std::max(value, 1e-9));
}

}  // namespace

ClipReport ClipReport::of(const AudioBuffer& buffer) {
    ClipReport report;
    report.sampleRate = buffer.sampleRate();
    report.channels = buffer.channels();
    report.seconds = static_cast<double>(buffer.frames()) / buffer.sampleRate();
    measureLevels(buffer, report);
    measureSeam(buffer, report);
    report.bands = bandShares(buffer);
    return report;
}

std::string ClipReport::describe() const {
    char line[512];
    std::snprintf(line, sizeof line,
                  "len=%.3fs rate=%d ch=%d peak=%.1fdB rms=%.1fdB dc=%.5f clipped=%zu "
                  "first=%.4f last=%.4f seam=%.2f bands%%",
                  seconds, sampleRate, channels, decibels(peak), decibels(rms), dc, clipped,
                  firstSample, lastSample, seamJump);
    // Copied out first, because the loop reuses the same character array for each band.
    std::string text = line;
    for (const double band : bands) {
        std::snprintf(line, sizeof line, " %2.0f", band * 100.0);
        text += line;
    }
    return text;
}

}  // namespace px::synth

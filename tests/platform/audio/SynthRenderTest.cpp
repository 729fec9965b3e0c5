// The synthesiser's output: clean one-shot ends, loops that join without a click, songs that
// last exactly their bars, and the building blocks that those depend on.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "synth/ClipReport.h"
#include "synth/Envelope.h"
#include "synth/NoteName.h"
#include "synth/Oscillator.h"
#include "synth/Pattern.h"
#include "synth/RecipeParser.h"
#include "synth/Renderer.h"
#include "synth/WavFile.h"

namespace px::synth {
namespace {

// Turns JSON recipes into audio and checks the samples, then tests the envelope, oscillator, note
// names, patterns and WAV files by themselves. render() runs the parser and the renderer in one
// go, and a recipe error escapes as an exception that fails the test. Clicks are measured as jumps
// between neighbouring samples: sharpestStep() looks inside a clip and seamStep() at the point
// where a loop starts over.
AudioBuffer render(const std::string& json, RecipeKind kind = RecipeKind::Sound) {
    return Renderer::render(RecipeParser::parse(json, "test.json", kind));
}

// Largest jump between neighbouring samples inside the clip.
float sharpestStep(const AudioBuffer& buffer) {
    float sharpest = 0.0f;
    // Each frame is compared with the one before it in the same channel, so counting starts at 1
    // and a single frame gives 0.
    for (std::size_t f = 1; f < buffer.frames(); ++f) {
        for (int c = 0; c < buffer.channels(); ++c) {
            sharpest = std::max(sharpest, std::abs(buffer.at(f, c) - buffer.at(f - 1, c)));
        }
    }
    return sharpest;
}

// The jump from the last frame back to the first, as heard when a loop starts over, taken from the
// worst channel. The buffer needs at least one frame, since frames() - 1 would wrap around on an
// empty one.
float seamStep(const AudioBuffer& buffer) {
    float seam = 0.0f;
    for (int c = 0; c < buffer.channels(); ++c) {
        seam = std::max(seam, std::abs(buffer.at(0, c) - buffer.at(buffer.frames() - 1, c)));
    }
    return seam;
}

TEST(SynthRenderTest, OneShotsStartAndEndInSilenceAtTheirPeak) {
    // A narrow pulse (full of DC) cut off while still loud: the worst case for clicks.
    const AudioBuffer clip = render(R"({"duration": 0.2, "peak": 0.7, "layers": [
        {"osc": "square", "duty": 0.1, "freq": 300, "length": 1.0}]})");
    // 0.2 s at 44100 samples a second.
    EXPECT_EQ(clip.frames(), 8820u);
    EXPECT_EQ(clip.at(0, 0), 0.0f);
    EXPECT_EQ(clip.at(clip.frames() - 1, 0), 0.0f);
    const ClipReport report = ClipReport::of(clip);
    // The recipe's "peak" sets the level of the finished clip, so the loudest sample must reach
    // it.
    EXPECT_NEAR(report.peak, 0.7, 1e-5);
    EXPECT_LT(std::abs(report.dc), 0.01);
}

TEST(SynthRenderTest, LoopsJoinWithoutAClick) {
    struct Case {
        const char* what;
        RecipeKind kind;
        const char* json;
    };
    const Case cases[] = {
        {"a note ringing over the end", RecipeKind::Music, R"({"tempo": 120, "bars": 1, "tracks": [
            {"instrument": {"osc": "saw", "env": {"decay": 0.2, "sustain": 0.5, "release": 0.8}},
             "pattern": "C3 E3 G3 B3"}]})"},
        {"an echo running over the end", RecipeKind::Music, R"({"tempo": 120, "bars": 1, "tracks": [
            {"instrument": {"osc": "square", "env": {"release": 0.05}}, "pattern": "- - - C5",
             "echo": {"beats": 0.75, "feedback": 0.5, "mix": 0.6}}]})"},
        {"looped steady noise", RecipeKind::Sound, R"({"duration": 0.5, "loop": true, "layers": [
            {"osc": "noise", "filter": {"type": "lowpass", "cutoff": 800},
             "env": {"attack": 0.05, "release": 0.05}}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioBuffer loop = render(c.json, c.kind);
        // The limit comes from the clip itself, because a saw or square wave has large jumps of
        // its own. The seam only has to be no sharper than those.
        EXPECT_LE(seamStep(loop), sharpestStep(loop));
        // A first sample near zero would mean the sound past the end was cut off instead of being
        // mixed into the start.
        EXPECT_GT(std::abs(loop.at(0, 0)), 1e-4f) << "the tail should ring into the start";
    }
}

TEST(SynthRenderTest, ASongLastsExactlyItsBars) {
    const AudioBuffer song = render(R"({"tempo": 128, "bars": 3, "tracks": [
        {"instrument": {"osc": "triangle"}, "step": 0.5, "pattern": "C4 D4 E4 F4 G4 A4 B4 C5"}]})",
                                    RecipeKind::Music);
    // The recipe names no channel count, so this is what music gets by default.
    EXPECT_EQ(song.channels(), 2);
    // Three bars of four beats at 128 beats a minute last 5.625 s, or 248062.5 frames, which
    // rounds up to 248063.
    EXPECT_EQ(song.frames(), static_cast<std::size_t>(std::llround(3 * 4 * 60.0 / 128 * 44100)));
}

TEST(SynthRenderTest, RenderingIsRepeatable) {
    const char* json = R"({"duration": 0.3, "layers": [{"osc": "noise", "freq": 2000}]})";
    // The noise has to come out the same on each render, or unchanged recipes would give different
    // clips.
    EXPECT_EQ(render(json).samples(), render(json).samples());
}

TEST(SynthRenderTest, EnvelopeNeverJumps) {
    struct Case {
        double attack, decay, sustain, release, gate;
    };
    // The second case lets go after 0.02 s, in the middle of a 0.05 s attack, and the last one
    // during the decay. The third asks for no attack or release time at all and must still be
    // smoothed.
    for (const Case c : {Case{0.01, 0.1, 0.5, 0.2, 0.5}, Case{0.05, 0.1, 0.5, 0.2, 0.02},
                         Case{0.0, 0.0, 1.0, 0.0, 0.1}, Case{0.01, 0.3, 0.0, 0.05, 0.1}}) {
        SCOPED_TRACE(c.gate);
        const Envelope envelope{c.attack, c.decay, c.sustain, c.release};
        constexpr double kStep = 1e-5;
        double previous = envelope.level(0.0, c.gate);
        EXPECT_EQ(previous, 0.0);
        // Runs 0.01 s past the tail to see the level settle at exactly zero.
        for (double t = kStep; t < c.gate + envelope.tail() + 0.01; t += kStep) {
            const double level = envelope.level(t, c.gate);
            // With steps of 0.01 ms this limit spreads a full rise from 0 to 1 over at least 34
            // steps, about a third of a millisecond.
            ASSERT_LT(std::abs(level - previous), 0.03) << "at t=" << t;
            previous = level;
        }
        EXPECT_EQ(previous, 0.0);
    }
}

TEST(SynthRenderTest, NarrowPulsesCarryNoDc) {
    // A plain pulse between -1 and 1 that is high for an eighth of the time would average -0.75,
    // so the oscillator has to take that offset out.
    Oscillator pulse(Waveform::Square, 0.125, 1);
    double sum = 0.0;
    constexpr int kFrames = 44100;
    for (int i = 0; i < kFrames; ++i)
        sum += pulse.next(441.0, 44100.0);
    // At 441 Hz a cycle is 100 samples, so the sum covers 441 whole cycles and no partial one
    // shifts the average.
    EXPECT_NEAR(sum / kFrames, 0.0, 1e-3);
}

TEST(SynthRenderTest, NoteNamesGiveTheirPitch) {
    struct Case {
        const char* name;
        int midi;
    };
    // The number is 12 * (octave + 1) plus the semitone above C, so G8 is 108 + 7 = 115. A flat
    // counts from its written octave: Cb4 is 60 - 1 = 59, the same key as B3.
    for (const Case c : {Case{"A4", 69}, Case{"C4", 60}, Case{"C#4", 61}, Case{"Db4", 61},
                         Case{"B3", 59}, Case{"Cb4", 59}, Case{"C0", 12}, Case{"G8", 115}}) {
        EXPECT_EQ(NoteName::midi(c.name), c.midi) << c.name;
    }
    // Unknown letters, a missing or two-digit octave, lower case and empty text give no value
    // instead of throwing.
    for (const char* bad : {"H4", "A", "A44", "a4", "A#", "Ax4", ""}) {
        EXPECT_EQ(NoteName::midi(bad), std::nullopt) << bad;
    }
    EXPECT_DOUBLE_EQ(NoteName::frequency(69), 440.0);
    // Nine semitones below A4: 440 * 2^(-9/12).
    EXPECT_NEAR(NoteName::frequency(60), 261.6256, 1e-3);
}

TEST(SynthRenderTest, PatternsPlaceNotesHitsRestsAndHolds) {
    // The hold stretches C4 to two beats and the bar line takes no time. The rest fills beat 2, x
    // hits at 3, E4 lasts from 4 to 6, X hits at 6, the dot rests at 7, and G4 runs from 8 to 8.5.
    // Rests move the position on but leave no step, so five steps remain.
    const Pattern pattern("C4 ~ | - x E4:2 X . G4:0.5");
    ASSERT_EQ(pattern.steps().size(), 5u);
    EXPECT_DOUBLE_EQ(pattern.length(), 8.5);
    const auto& steps = pattern.steps();
    EXPECT_EQ(steps[0].midi, 60);
    EXPECT_DOUBLE_EQ(steps[0].length, 2.0);
    EXPECT_DOUBLE_EQ(steps[1].offset, 3.0);
    // A hit has no pitch, which is marked by -1; x and X differ only in velocity.
    EXPECT_EQ(steps[1].midi, -1);
    EXPECT_DOUBLE_EQ(steps[1].velocity, 0.7);
    EXPECT_DOUBLE_EQ(steps[2].offset, 4.0);
    EXPECT_DOUBLE_EQ(steps[2].length, 2.0);
    EXPECT_DOUBLE_EQ(steps[3].offset, 6.0);
    EXPECT_DOUBLE_EQ(steps[3].velocity, 1.0);
    EXPECT_DOUBLE_EQ(steps[4].offset, 8.0);
    EXPECT_DOUBLE_EQ(steps[4].length, 0.5);
    // A hold needs a note right before it, so it fails at the start and after a rest; a length
    // must be a number above zero.
    for (const char* bad : {"C4:0", "C4:x", "~", "- ~", "Q"}) {
        EXPECT_THROW(Pattern{bad}, std::invalid_argument) << bad;
    }
}

TEST(SynthRenderTest, WavFilesKeepTheirSamples) {
    AudioBuffer buffer(22050, 2, 100);
    for (std::size_t i = 0; i < buffer.samples().size(); ++i) {
        // Scaled to stay inside -1 to 1, so that no sample is clipped on the way to the file.
        buffer.samples()[i] = std::sin(static_cast<float>(i)) * 0.9f;
    }
    // The process id keeps test runs going on at the same time from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("px_synth_roundtrip_" + std::to_string(::getpid()) + ".wav");
    WavFile::write(file, buffer);
    const AudioBuffer read = WavFile::read(file);
    std::filesystem::remove(file);
    EXPECT_EQ(read.sampleRate(), 22050);
    EXPECT_EQ(read.channels(), 2);
    // Fatal, because the loop below indexes both buffers by the size of one.
    ASSERT_EQ(read.samples().size(), buffer.samples().size());
    for (std::size_t i = 0; i < read.samples().size(); ++i) {
        // Allows an error of one step of a 16-bit sample.
        EXPECT_NEAR(read.samples()[i], buffer.samples()[i], 1.0 / 32767.0);
    }
}

}  // namespace
}  // namespace px::synth

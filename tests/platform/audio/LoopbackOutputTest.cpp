// What actually comes out of OpenAL, rendered through its loopback device: the gains, pauses
// and filters the engine asks for must reach the mix, not only its own bookkeeping.
#include <cmath>

#include "platform/audio/AudioFixture.h"

namespace px::test {
namespace {

// Renders the engine's mix through the loopback device and judges it by its RMS level, so a
// setting counts only if it changes the samples. The fixture picks the loopback output, playing()
// starts a looping clip in a mixer group, and loudness() renders and measures. Tests take one
// reading as a reference, change a source, the mixer or the engine, and read again. The clips loop
// so that they cannot run out between readings.
class LoopbackOutputTest : public AudioFixture {
protected:
    AudioOutput output() const override { return AudioOutput::Loopback; }

    void SetUp() override {
        AudioFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is measured
        // without a device.
        ASSERT_TRUE(engine().hasDevice()) << "OpenAL Soft's loopback device is missing";
    }

    // RMS of the output after letting OpenAL's gain ramps settle.
    static double loudness() {
        // This block is thrown away, so the ramp after a change is not averaged into the reading.
        engine().renderLoopback(2048);
        const std::vector<float> samples = engine().renderLoopback(8192);
        double sum = 0.0;
        for (const float sample : samples)
            sum += static_cast<double>(sample) * sample;
        // An empty render would divide zero by zero and give NaN, which fails every comparison and
        // so cannot pass for silence.
        return std::sqrt(sum / static_cast<double>(samples.size()));
    }

    // The caller must keep the returned source, because a source stops when it is destroyed.
    AudioSource playing(const char* name, AudioGroup group) {
        AudioSource source;
        source.setClip(clip(name));
        source.setGroup(group);
        source.setLoop(true);
        source.play();
        return source;
    }
};

TEST_F(LoopbackOutputTest, APlayingClipIsHeardAndAStoppedOneIsNot) {
    EXPECT_LT(loudness(), 1e-6);
    AudioSource tone = playing("sounds/tone", AudioGroup::Sound);
    EXPECT_GT(loudness(), 0.1);
    tone.stop();
    EXPECT_LT(loudness(), 1e-6);
}

TEST_F(LoopbackOutputTest, MuteSilencesOnlyItsGroupAndPlusOneDecibelIsLouder) {
    AudioSource tone = playing("sounds/tone", AudioGroup::Sound);
    const double unity = loudness();
    engine().mixer().setFloat("musicValume", -80.0f);
    EXPECT_NEAR(loudness() / unity, 1.0, 0.02);
    engine().mixer().setFloat("soundsValume", -80.0f);
    EXPECT_LT(loudness(), 1e-6);
    engine().mixer().setFloat("soundsValume", 1.0f);
    // As an amplitude ratio one decibel is 10^(1/20), about 1.12, so a tolerance of 0.02 still
    // tells it from unity.
    EXPECT_NEAR(loudness() / unity, AudioMixer::decibelsToGain(1.0f), 0.02);
}

TEST_F(LoopbackOutputTest, VolumeScalesTheOutput) {
    AudioSource tone = playing("sounds/tone", AudioGroup::Sound);
    const double full = loudness();
    tone.setVolume(0.25f);
    // RMS is proportional to amplitude, so a quarter of the volume must read as a quarter of the
    // loudness.
    EXPECT_NEAR(loudness() / full, 0.25, 0.02);
}

TEST_F(LoopbackOutputTest, PausesAreSilentUntilResumed) {
    AudioSource tone = playing("sounds/tone", AudioGroup::Sound);
    tone.pause();
    EXPECT_LT(loudness(), 1e-6);
    tone.resume();
    EXPECT_GT(loudness(), 0.1);
    engine().pauseAll();
    EXPECT_LT(loudness(), 1e-6);
    engine().resumeAll();
    EXPECT_GT(loudness(), 0.1);
}

TEST_F(LoopbackOutputTest, TheHighCutMufflesHighNotes) {
    AudioSource high = playing("sounds/high", AudioGroup::Music);
    const double open = loudness();
    engine().mixer().setFloat("musicHighCut", -18.0f);
    EXPECT_LT(loudness(), open * 0.5);
    engine().mixer().setFloat("musicHighCut", 0.0f);
    EXPECT_NEAR(loudness() / open, 1.0, 0.05);
}

TEST_F(LoopbackOutputTest, ASourceSoundingBeforeARestartSoundsAfterIt) {
    AudioSource tone = playing("sounds/tone", AudioGroup::Sound);
    // The source is not touched after this, so any sound heard must come from the engine carrying
    // it over.
    ASSERT_TRUE(engine().restart(AudioOutput::Loopback));
    EXPECT_GT(loudness(), 0.1);
}

}  // namespace
}  // namespace px::test

/*
 * Checks the level arithmetic of the audio mixer on mixers that each test builds for itself,
 * without an engine. Named parameters hold decibels, and a group's gain is worked out from its own
 * parameters and the master's. Snapshots are named sets of parameter values: transitionTo() starts
 * a move towards one and update() carries it forward by the seconds given, so the tests control
 * time exactly. Setting a parameter by hand or calling reset() interferes with a running move, and
 * both cases are covered.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace px {
namespace {

// The table follows gain = 10^(dB / 20): -20 dB gives 0.1 and 1 dB gives 1.12202. From -80 dB down
// it expects silence.
TEST(AudioMixerTest, DecibelsAndGainConvert) {
    struct Case {
        float decibels;
        float gain;
    };
    for (const Case c :
         {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{1.0f, 1.12202f},
          Case{20.0f, 10.0f}, Case{-80.0f, 0.0f}, Case{-120.0f, 0.0f}}) {
        SCOPED_TRACE(c.decibels);
        EXPECT_NEAR(AudioMixer::decibelsToGain(c.decibels), c.gain, 1e-4f);
        // Both -80 and -120 dB map to a gain of 0, so the way back has no single answer. Zero is
        // checked on its own below and must give the silent floor instead of minus infinity.
        if (c.gain > 0.0f) {
            EXPECT_NEAR(AudioMixer::gainToDecibels(c.gain), c.decibels, 1e-3f);
        }
    }
    EXPECT_EQ(AudioMixer::gainToDecibels(0.0f), AudioMixer::kSilentDecibels);
}

TEST(AudioMixerTest, TheMuteSwitchValuesOfTheSettingsWork) {
    AudioMixer mixer;
    // Muted: -80 dB silences exactly that group.
    ASSERT_TRUE(mixer.setFloat("soundsValume", -80.0f));
    // The comparison is exact on purpose: the plain formula would leave a gain of 0.0001 at -80
    // dB, and a muted group must be at true zero.
    EXPECT_EQ(mixer.groupGain(AudioGroup::Sound), 0.0f);
    EXPECT_EQ(mixer.groupGain(AudioGroup::Music), 1.0f);
    ASSERT_TRUE(mixer.setFloat("musicValume", -80.0f));
    EXPECT_EQ(mixer.groupGain(AudioGroup::Music), 0.0f);
    // Unmuted: sounds go back to +1 dB (a little above unity), music to 0 dB.
    ASSERT_TRUE(mixer.setFloat("soundsValume", 1.0f));
    ASSERT_TRUE(mixer.setFloat("musicValume", 0.0f));
    EXPECT_NEAR(mixer.groupGain(AudioGroup::Sound), 1.12202f, 1e-4f);
    EXPECT_EQ(mixer.groupGain(AudioGroup::Music), 1.0f);
    EXPECT_EQ(mixer.getFloat("soundsValume"), 1.0f);
    EXPECT_EQ(mixer.getFloat("musicValume"), 0.0f);
}

TEST(AudioMixerTest, GroupGainMultipliesItsParametersAndTheMaster) {
    AudioMixer mixer;
    mixer.setFloat("masterLevel", -6.0206f);
    mixer.setFloat("musicLevel", -6.0206f);
    // Each -6.0206 dB halves the signal, so music gets 0.5 * 0.5 = 0.25, while sound is lowered by
    // the master alone.
    EXPECT_NEAR(mixer.groupGain(AudioGroup::Music), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer.groupGain(AudioGroup::Sound), 0.5f, 1e-4f);
    EXPECT_NEAR(mixer.groupGain(AudioGroup::Master), 0.5f, 1e-4f);
    // A silent switch silences its group however loud the level above it is.
    mixer.setFloat("musicLevel", 20.0f);
    // The switch has to act as a factor of zero. Adding up the decibels instead, -6 + 20 - 80,
    // would give about -66 dB, which is faint but not silent.
    mixer.setFloat("musicValume", -80.0f);
    EXPECT_EQ(mixer.groupGain(AudioGroup::Music), 0.0f);
}

TEST(AudioMixerTest, BadParameterSetsChangeNothing) {
    AudioMixer mixer;
    // Parameters are found by their exact key, and "soundVolume" is not one. Reading it gives
    // nullopt, which a caller can tell from a real level of 0 dB.
    EXPECT_FALSE(mixer.setFloat("soundVolume", -10.0f));
    EXPECT_FALSE(mixer.setFloat("soundsValume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mixer.getFloat("soundsValume"), 0.0f);
    EXPECT_EQ(mixer.getFloat("soundVolume"), std::nullopt);
    // Out of range is clamped, not refused.
    EXPECT_TRUE(mixer.setFloat("soundsValume", -500.0f));
    EXPECT_EQ(mixer.getFloat("soundsValume"), AudioMixer::kSilentDecibels);
    EXPECT_TRUE(mixer.setFloat("musicValume", 99.0f));
    EXPECT_EQ(mixer.getFloat("musicValume"), AudioMixer::kMaxDecibels);
    EXPECT_TRUE(mixer.setFloat("musicHighCut", 6.0f));  // cannot boost the highs
    // The set succeeds, yet the treble gain stays at 1, which means unfiltered; 6 dB taken
    // literally would be about 2.
    EXPECT_EQ(mixer.groupHighCut(AudioGroup::Music), 1.0f);
}

TEST(AudioMixerTest, GroupsAreFoundByName) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.findGroup("sound"), AudioGroup::Sound);
    EXPECT_EQ(mixer.findGroup("Music"), AudioGroup::Music);
    EXPECT_EQ(mixer.findGroup("Master"), AudioGroup::Master);
    // An unknown name gives nothing and does not fall back to Master.
    EXPECT_EQ(mixer.findGroup("voices"), std::nullopt);
}

TEST(AudioMixerTest, SnapshotTransitionMovesInAStraightLine) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.defineSnapshot("Quiet", {{"musicLevel", -40.0f}, {"soundsLevel", -20.0f}}));
    ASSERT_TRUE(mixer.transitionTo("Quiet", 2.0));
    mixer.update(1.0);
    // Halfway through the two seconds, 0 to -40 dB stands at -20. The line is straight in
    // decibels: halfway in gain would be 0.505, or about -6 dB.
    EXPECT_NEAR(*mixer.getFloat("musicLevel"), -20.0f, 1e-4f);
    EXPECT_NEAR(*mixer.getFloat("soundsLevel"), -10.0f, 1e-4f);
    EXPECT_TRUE(mixer.isTransitioning());
    // This makes 2.5 seconds in all, past the end of the move, and the values must stop exactly on
    // the target.
    mixer.update(1.5);
    EXPECT_EQ(mixer.getFloat("musicLevel"), -40.0f);
    EXPECT_FALSE(mixer.isTransitioning());
    // Back to normal at once.
    ASSERT_TRUE(mixer.transitionTo("Start", 0.0));
    // No update() comes in between, so a transition of zero seconds has to apply its values within
    // transitionTo() itself.
    EXPECT_EQ(mixer.getFloat("musicLevel"), 0.0f);
}

TEST(AudioMixerTest, PauseSnapshotMufflesWithoutTouchingTheMuteSwitches) {
    AudioMixer mixer;
    mixer.setFloat("musicValume", -80.0f);
    ASSERT_TRUE(mixer.transitionTo("Pause", 0.3));
    mixer.update(0.15);
    const float halfway = *mixer.getFloat("musicHighCut");
    EXPECT_LT(halfway, 0.0f);
    mixer.update(0.15);
    // The move began at 0 dB, so the second half doubles the first. This checks the line without
    // fixing the snapshot's actual level.
    EXPECT_NEAR(*mixer.getFloat("musicHighCut"), 2.0f * halfway, 1e-4f);
    EXPECT_LT(mixer.groupHighCut(AudioGroup::Music), 1.0f);
    ASSERT_TRUE(mixer.transitionTo("Start", 0.3));
    mixer.update(0.3);
    EXPECT_EQ(mixer.groupHighCut(AudioGroup::Music), 1.0f);
    EXPECT_EQ(mixer.getFloat("musicValume"), -80.0f);
    EXPECT_EQ(mixer.groupGain(AudioGroup::Music), 0.0f);
}

TEST(AudioMixerTest, SettingAParameterTakesItOutOfARunningTransition) {
    AudioMixer mixer;
    ASSERT_TRUE(
        mixer.defineSnapshot("Silence", {{"soundsValume", -80.0f}, {"musicLevel", -80.0f}}));
    ASSERT_TRUE(mixer.transitionTo("Silence", 1.0));
    mixer.update(0.5);
    // Halfway through, this parameter stands at -40 dB. Without leaving the transition it would be
    // pulled on to -80 by the next update, undoing the caller's choice, while musicLevel still has
    // to finish.
    mixer.setFloat("soundsValume", 1.0f);
    mixer.update(1.0);
    EXPECT_EQ(mixer.getFloat("soundsValume"), 1.0f);
    EXPECT_EQ(mixer.getFloat("musicLevel"), -80.0f);
}

TEST(AudioMixerTest, UnknownSnapshotsAndParametersAreRefused) {
    AudioMixer mixer;
    EXPECT_FALSE(mixer.transitionTo("Underwater", 1.0));
    // One misspelled key refuses the whole snapshot, and nothing is stored under its name.
    EXPECT_FALSE(mixer.defineSnapshot("Typo", {{"musicLevle", -3.0f}}));
    EXPECT_FALSE(mixer.hasSnapshot("Typo"));
    EXPECT_TRUE(mixer.hasSnapshot("Pause"));
    EXPECT_FALSE(mixer.isTransitioning());
}

TEST(AudioMixerTest, ResetRestoresDefaultsAndTellsTheListener) {
    AudioMixer mixer;
    int changes = 0;
    mixer.setOnChange([&] { ++changes; });
    mixer.setFloat("soundsValume", -80.0f);
    mixer.transitionTo("Pause", 10.0);
    mixer.reset();
    EXPECT_FALSE(mixer.isTransitioning());
    EXPECT_EQ(mixer.groupGain(AudioGroup::Sound), 1.0f);
    // Three calls changed the mixer, so at least three notices are due; more are allowed.
    EXPECT_GE(changes, 3);
}

}  // namespace
}  // namespace px

// The game must run on when there is no sound device at all.
#include <string>

#include "platform/audio/AudioFixture.h"
#include "platform/scene/Log.h"

namespace px::test {
namespace {

// Runs the engine with no output at all and checks that callers notice no difference except
// silence. Opening fails and is logged, and rendering returns nothing, but sources still play, the
// mixer still takes settings and the recorder still logs events with their volumes and gains.
class NoDeviceTest : public AudioFixture {
protected:
    AudioOutput output() const override { return AudioOutput::None; }
};

TEST_F(NoDeviceTest, SaysSoOnceAndEverythingStillWorks) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it must be taken out before the test
    // returns.
    Log::setSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(engine().restart(AudioOutput::None));
    AudioSource music;
    music.setClip(clip("music/second"));
    music.setGroup(AudioGroup::Music);
    music.setLoop(true);
    music.play();
    engine().mixer().setFloat("musicValume", -80.0f);
    engine().mixer().transitionTo("Pause", 0.3);
    advance(1.0);
    engine().pauseAll();
    engine().resumeAll();
    Log::setSink(nullptr);
    EXPECT_FALSE(engine().hasDevice());
    EXPECT_EQ(engine().output(), AudioOutput::None);
    EXPECT_TRUE(engine().renderLoopback(64).empty());
    EXPECT_TRUE(music.isPlaying());
    // The single line comes from the failed restart; playing, mixing and pausing afterwards must
    // add none.
    EXPECT_EQ(lines.size(), 1u);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("AudioDevice open"), std::string::npos);
}

TEST_F(NoDeviceTest, TheRecorderHearsWhatWouldHaveBeenHeard) {
    engine().mixer().setFloat("soundsValume", -80.0f);
    AudioSource sound;
    sound.setClip(clip("sounds/half"));
    sound.setGroup(AudioGroup::Sound);
    sound.setVolume(0.6f);
    sound.play();
    const auto starts = engine().recorder().eventsOfClip("sounds/half");
    // The list holds every kind of event for the clip: Play first, then Start.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].kind, AudioEventKind::Start);
    EXPECT_EQ(starts[1].group, AudioGroup::Sound);
    EXPECT_FLOAT_EQ(starts[1].volume, 0.6f);
    // The muted group shows up here and not in the volume, since the two are recorded apart.
    EXPECT_EQ(starts[1].groupGain, 0.0f);
    // Switched off, the recorder keeps nothing.
    engine().recorder().setEnabled(false);
    sound.stop();
    // The stop would have been a third event.
    EXPECT_EQ(engine().recorder().events().size(), 2u);
}

}  // namespace
}  // namespace px::test

/*
 * Checks how the audio engine shares out voices when it has only two. The fixture restarts the
 * engine with that limit before each test and restarts it without the limit afterwards. The tests
 * play sources, move time on with advance(), and read the outcome from isPlaying(), voicesInUse()
 * and the recorder's events.
 */
#include "platform/audio/AudioFixture.h"

namespace px::test {
namespace {

using Kind = AudioEventKind;

class VoiceLimitTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        engine().restart(output(), 2);
    }
    void TearDown() override {
        engine().restart(output());
        AudioFixture::TearDown();
    }
};

TEST_F(VoiceLimitTest, TheOldestOneShotGivesWayToANewSound) {
    AudioSource first, second, third;
    for (AudioSource* source : {&first, &second, &third})
        source->setClip(clip("sounds/half"));
    first.play();
    // The pauses give the sounds different ages. When the third starts, the first has played 0.1 s
    // of its 0.5 s, so it can only have stopped by being cut off.
    advance(0.05);
    second.play();
    advance(0.05);
    third.play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_TRUE(third.isPlaying());
    const auto stolen = engine().recorder().eventsOfKind(Kind::Stolen);
    ASSERT_EQ(stolen.size(), 1u);
    EXPECT_EQ(stolen[0].source, first.id());
    EXPECT_EQ(engine().voicesInUse(), 2u);
}

TEST_F(VoiceLimitTest, LoopsAreNeverCutOffSoANewSoundIsRefused) {
    AudioSource loopA, loopB, oneShot;
    for (AudioSource* source : {&loopA, &loopB}) {
        source->setClip(clip("sounds/half"));
        source->setLoop(true);
        source->play();
    }
    oneShot.setClip(clip("sounds/tenth"));
    oneShot.play(0.1);  // refused when its delay is up, not before
    EXPECT_TRUE(oneShot.isPlaying());
    advance(0.2);
    EXPECT_FALSE(oneShot.isPlaying());
    EXPECT_TRUE(loopA.isPlaying());
    EXPECT_TRUE(loopB.isPlaying());
    // The clip would also have ended by now (0.1 s delay plus 0.1 s of sound), so this event is
    // what tells a refusal from a finished clip.
    EXPECT_EQ(engine().recorder().eventsOfKind(Kind::Refused).size(), 1u);
    // A voice freed by a loop serves the next request.
    loopA.stop();
    oneShot.play();
    EXPECT_TRUE(oneShot.isPlaying());
}

TEST_F(VoiceLimitTest, APausedSourceKeepsItsVoiceAndAWaitingOneHasNone) {
    AudioSource paused, waiting;
    paused.setClip(clip("sounds/half"));
    waiting.setClip(clip("sounds/half"));
    paused.play();
    paused.pause();
    waiting.play(1.0);
    // No time has passed, so the 1 s delay is still running and only the paused source counts.
    EXPECT_EQ(engine().voicesInUse(), 1u);
}

}  // namespace
}  // namespace px::test

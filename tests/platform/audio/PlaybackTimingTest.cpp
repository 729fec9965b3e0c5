// Playback timing against the recorder, on every kind of output: the default device (the null
// device on CI), no device at all, and the loopback device. "Finished" must come at the same
// moment on all of them, since the engine keeps time itself.
#include <cmath>
#include <limits>

#include "platform/audio/AudioFixture.h"
#include "platform/audio/TestClips.h"

namespace px::test {
namespace {

using Kind = AudioEventKind;

// Runs each test once per output kind, moving the engine's clock by hand and comparing the
// recorder's events and their times with sums worked out beforehand. A source goes through Play,
// Start and then Finish or Stop, with Pause and Resume in between. Event times are checked to a
// billionth of a second, so they must be computed from the clip and not from when an update
// happened to notice. The sums rest on a half-second clip and a tenth-second clip.
class PlaybackTimingTest : public AudioFixture, public ::testing::WithParamInterface<AudioOutput> {
protected:
    AudioOutput output() const override { return GetParam(); }
};

TEST_P(PlaybackTimingTest, OneShotPlaysForItsLengthDividedByPitch) {
    struct Case {
        float pitch;
        double finishesAt;
    };
    // Pitch scales the speed: 0.5 s lasts 0.25 s at pitch 2 and 1 s at pitch 0.5.
    for (const Case c : {Case{1.0f, TestClips::kHalf}, Case{2.0f, TestClips::kHalf / 2},
                         Case{0.5f, TestClips::kHalf * 2}}) {
        SCOPED_TRACE(c.pitch);
        // The cases share one engine, so old events must go before the exact list and the index 2
        // below can hold.
        engine().recorder().clear();
        // The clock runs on from case to case, so the finish is measured from here.
        const double begin = now();
        AudioSource source;
        source.setClip(clip("sounds/half"));
        source.setPitch(c.pitch);
        source.play();
        EXPECT_TRUE(source.isPlaying());
        // The two advances bracket the end: 0.05 s before it the source still plays, 0.05 s after
        // it has finished.
        advance(c.finishesAt - 0.05);
        EXPECT_TRUE(source.isPlaying());
        advance(0.1);
        EXPECT_FALSE(source.isPlaying());
        ASSERT_EQ(kinds(), (std::vector{Kind::Play, Kind::Start, Kind::Finish}));
        EXPECT_NEAR(at(engine().recorder().events()[2]) - begin, c.finishesAt, 1e-9);
        EXPECT_EQ(engine().voicesInUse(), 0u);
    }
}

TEST_P(PlaybackTimingTest, DelayedStartWaitsThenPlaysTheWholeClip) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.play(0.3);
    // Waiting counts as playing, so an object that removes itself once its sound is over
    // does not vanish before the sound even started.
    EXPECT_TRUE(source.isPlaying());
    advance(0.25);
    // The position stays at zero while the delay runs, although the source already reports
    // playing.
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(engine().recorder().eventsOfKind(Kind::Start).size(), 0u);
    advance(0.1);
    const auto starts = engine().recorder().eventsOfKind(Kind::Start);
    ASSERT_EQ(starts.size(), 1u);
    // The start falls between the readings at 0.25 and 0.35 s but is stamped with the moment the
    // delay ran out.
    EXPECT_NEAR(at(starts[0]), 0.3, 1e-9);
    EXPECT_NEAR(engine().recorder().eventsOfKind(Kind::Play)[0].delay, 0.3, 1e-12);
    // This brings the clock to 0.85 s, just past the end at 0.3 + 0.5 = 0.8 s.
    advance(0.5);
    const auto finishes = engine().recorder().eventsOfKind(Kind::Finish);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NEAR(at(finishes[0]), 0.8, 1e-9);
}

TEST_P(PlaybackTimingTest, DelayAndClipBothOverWithinOneUpdate) {
    AudioSource source;
    source.setClip(clip("sounds/tenth"));
    source.play(0.05);
    // One large step covers the 0.05 s delay and the 0.1 s clip. Both events must still come in
    // order, with the finish at 0.15 s and not at the 0.5 s where the update ends.
    engine().update(0.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(kinds(), (std::vector{Kind::Play, Kind::Start, Kind::Finish}));
    EXPECT_NEAR(at(engine().recorder().events()[2]), 0.15, 1e-9);
    EXPECT_EQ(engine().voicesInUse(), 0u);
}

TEST_P(PlaybackTimingTest, LoopNeverFinishesAndItsTimeWraps) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.setLoop(true);
    source.play();
    advance(2.3, 0.1);
    EXPECT_TRUE(source.isPlaying());
    // 2.3 s is four full rounds of 0.5 s and 0.3 s into the fifth.
    EXPECT_NEAR(source.time(), 0.3, 1e-6);
    EXPECT_TRUE(engine().recorder().eventsOfKind(Kind::Finish).empty());
    // Ending the loop lets the clip run out at its end.
    source.setLoop(false);
    // Only 0.2 s of the current round is left, so 0.3 s takes the source past its end.
    advance(0.3, 0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(PlaybackTimingTest, PausedTimeDoesNotCount) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.play();
    advance(0.2);
    source.pause();
    // A paused source does not count as playing; callers that wait for a sound to end must ask
    // isPaused() as well.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    advance(1.0);
    EXPECT_NEAR(source.time(), 0.2, 1e-9);
    source.resume();
    EXPECT_TRUE(source.isPlaying());
    // Played time is now 0.2 + 0.25 = 0.45 s, still short of the end; the next 0.1 s crosses it.
    advance(0.25);
    EXPECT_TRUE(source.isPlaying());
    advance(0.1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(kinds(),
              (std::vector{Kind::Play, Kind::Start, Kind::Pause, Kind::Resume, Kind::Finish}));
    // Half a second of sound plus one second of pause.
    EXPECT_NEAR(at(engine().recorder().events().back()), 1.5, 1e-9);
}

TEST_P(PlaybackTimingTest, PauseAndResumeOnlyActWhereTheyMeanSomething) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.pause();   // not playing: nothing to pause
    source.resume();  // not paused: nothing to resume
    source.play();
    source.pause();
    source.pause();
    source.resume();
    source.resume();
    // Only the first pause and the first resume after play() leave events; the repeated calls and
    // the two before it leave none.
    EXPECT_EQ(kinds(), (std::vector{Kind::Play, Kind::Start, Kind::Pause, Kind::Resume}));
}

TEST_P(PlaybackTimingTest, StopEndsPlaybackOnceAndFreesTheVoice) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.setVolume(0.6f);
    source.play();
    EXPECT_EQ(engine().voicesInUse(), 1u);
    advance(0.1);
    source.stop();
    // The second stop finds nothing playing and must not record another event.
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(engine().voicesInUse(), 0u);
    EXPECT_EQ(kinds(), (std::vector{Kind::Play, Kind::Start, Kind::Stop}));
    // The event keeps the clip and volume even though the voice has already been given back.
    const AudioEvent& stop = engine().recorder().events().back();
    EXPECT_EQ(stop.clip, "sounds/half");
    EXPECT_FLOAT_EQ(stop.volume, 0.6f);
}

TEST_P(PlaybackTimingTest, PlayingAgainRestartsFromTheBeginning) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.play();
    advance(0.4);
    source.play();
    EXPECT_EQ(source.time(), 0.0);
    advance(0.4);
    // Without the restart 0.8 s would have been played, more than the clip holds.
    EXPECT_TRUE(source.isPlaying());
    // The second play() must not leave the first one holding a voice.
    EXPECT_EQ(engine().voicesInUse(), 1u);
}

TEST_P(PlaybackTimingTest, ChangingTheClipStopsTheOldOne) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.play();
    source.setClip(clip("sounds/half"));  // the same clip changes nothing
    EXPECT_TRUE(source.isPlaying());
    source.setClip(clip("sounds/tenth"));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(kinds().back(), Kind::Stop);
    // The stop is recorded under the old clip's name, so playback has to end before the new clip
    // takes its place.
    EXPECT_EQ(engine().recorder().events().back().clip, "sounds/half");
}

TEST_P(PlaybackTimingTest, WithoutAClipPlayDoesNothing) {
    AudioSource source;
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // Not even a Play event is recorded, so the recorder shows no sounds that could not start.
    EXPECT_TRUE(engine().recorder().events().empty());
}

TEST_P(PlaybackTimingTest, DestroyingASourceStopsItAndAMovedOneKeepsPlaying) {
    AudioSource moved;
    {
        AudioSource first;
        first.setClip(clip("sounds/half"));
        first.play();
        // The playback moves over to the outer source, so the end of the block must not stop it
        // when the emptied one is destroyed. Only the second source, which still owns its
        // playback, records a Stop.
        moved = std::move(first);
        AudioSource second;
        second.setClip(clip("sounds/tenth"));
        second.play();
    }
    ASSERT_EQ(engine().recorder().eventsOfKind(Kind::Stop).size(), 1u);
    EXPECT_EQ(engine().recorder().eventsOfKind(Kind::Stop)[0].clip, "sounds/tenth");
    EXPECT_TRUE(moved.isPlaying());
    // Long enough for the moved half-second clip to finish by itself.
    advance(0.6);
    EXPECT_FALSE(moved.isPlaying());
    EXPECT_EQ(engine().recorder().eventsOfKind(Kind::Finish).size(), 1u);
}

TEST_P(PlaybackTimingTest, ApplicationPauseHoldsEverythingAndKeepsOwnPauses) {
    AudioSource running, pausedByGame;
    running.setClip(clip("sounds/half"));
    pausedByGame.setClip(clip("sounds/half"));
    running.play();
    pausedByGame.play();
    advance(0.1);
    pausedByGame.pause();
    // This pause sits on top of the one the game set, and lifting it must not wake the source that
    // was paused on its own.
    engine().pauseAll();
    advance(5.0);
    EXPECT_NEAR(running.time(), 0.1, 1e-9);
    engine().resumeAll();
    EXPECT_TRUE(running.isPlaying());
    EXPECT_TRUE(pausedByGame.isPaused());
    // The running source reaches 0.1 + 0.45 = 0.55 s and ends; the five seconds under the engine's
    // pause did not count.
    advance(0.45);
    EXPECT_FALSE(running.isPlaying());
    EXPECT_TRUE(pausedByGame.isPaused());
}

TEST_P(PlaybackTimingTest, BadUpdateTimesDoNotMoveTheClock) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.play();
    const double before = engine().clock();
    for (const double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        engine().update(bad);
    }
    // A negative step would run time backwards, and NaN or infinity would spoil the clock for
    // good, so each must be dropped whole.
    EXPECT_EQ(engine().clock(), before);
    EXPECT_EQ(source.time(), 0.0);
}

TEST_P(PlaybackTimingTest, VolumeAndPitchChangesAreRecordedOnlyWhileActive) {
    AudioSource source;
    source.setClip(clip("sounds/half"));
    source.setVolume(0.3f);  // set up before playing: not an event
    source.play();
    source.setVolume(0.2f);
    source.setPitch(1.5f);
    source.setVolume(std::numeric_limits<float>::quiet_NaN());  // ignored
    EXPECT_EQ(kinds(), (std::vector{Kind::Play, Kind::Start, Kind::Volume, Kind::Pitch}));
    EXPECT_FLOAT_EQ(source.volume(), 0.2f);
    // The volume set before playing makes no event of its own but is carried by the Play event.
    EXPECT_FLOAT_EQ(engine().recorder().events()[0].volume, 0.3f);
}

// The last argument names each run. GoogleTest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outputs, PlaybackTimingTest,
                         ::testing::Values(AudioOutput::Default, AudioOutput::None,
                                           AudioOutput::Loopback),
                         [](const ::testing::TestParamInfo<AudioOutput>& info) {
                             switch (info.param) {
                                 case AudioOutput::Default:
                                     return std::string("DefaultDevice");
                                 case AudioOutput::None:
                                     return std::string("NoDevice");
                                 case AudioOutput::Loopback:
                                     return std::string("Loopback");
                             }
                             // Reached only for a value outside the three cases, so that every
                             // path returns a string.
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace px::test

// Animation playback through the animated-object base: frames, events, speed.
#include <gtest/gtest.h>

#include "core/ClassAnimDestroyOnEnd.h"
#include "core/ClassBaseAnimation.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// Counts the calls of onMark, so a test can tell how often the clip's event fired.
class Marked : public ClassBaseAnimation {
    PX_BEHAVIOUR(Marked, ClassBaseAnimation)
public:
    int marks = 0;
    void onMark() { ++marks; }
};
// Makes onMark reachable for the events in the clips; no test calls it directly.
PX_REGISTER(Marked) {
    PX_OP(onMark);
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is static and outlives the fixture, so TearDown has to put the usual
        // folder back for the tests that follow.
        px::AssetLibrary::setSourceRoot(PX_TEST_SOURCE_DIR "/tests/fixtures/assets");
    }
    void TearDown() override { px::AssetLibrary::setSourceRoot(PX_ASSET_DIR); }
    Marked* spawn() {
        px::Object* o = world.cloneTemplate("templates/waver");
        auto* m = o->addBehaviour<Marked>();
        world.frame(1.0f / 60);  // start: the base finds the object's player
        return m;
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame instead of cutting down: 3.4 s becomes 204
        // frames.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i)
            world.frame(1.0f / 60);
    }
    px::World world;
};

TEST_F(AnimationTest, GotoAndStopShowsTheFrameAndHoldsIt) {
    Marked* m = spawn();
    EXPECT_FLOAT_EQ(m->getAnimLengh("wave"), 60.0f);
    // Frames count from 1, so frame 31 lies 30 frames in, and frame 1 is the very start of the
    // clip.
    m->gotoAndStop("wave", 31);  // half a second in at 60 frames a second
    EXPECT_NEAR(m->object()->localPosition().x, 0.5f, 1e-5);
    EXPECT_NEAR(m->object()->findChild("Hand")->localEulerAngles().z, 45.0f, 1e-3);
    run(0.5f);
    EXPECT_NEAR(m->object()->localPosition().x, 0.5f, 1e-5);  // speed 0 freezes
    EXPECT_EQ(m->marks, 0);
    m->gotoAndStop("wave", 1);
    EXPECT_NEAR(m->object()->localPosition().x, 0.0f, 1e-6);
}

TEST_F(AnimationTest, EventsFireOncePerPass) {
    Marked* m = spawn();
    m->playAnimate(std::string("wave"));
    EXPECT_TRUE(m->isAnimPlaying);
    run(2.0f);
    EXPECT_EQ(m->marks, 1);  // a clip that does not loop plays once
    m->playAnimate(std::string("waveLoop"));
    // The run stops at 3.4 s, just short of a fourth mark at 3.5 s.
    run(3.4f);
    EXPECT_EQ(m->marks, 1 + 3);  // passes at 0.5, 1.5 and 2.5 s
    m->stopAnimate();
    EXPECT_FALSE(m->isAnimPlaying);
    run(2.0f);
    EXPECT_EQ(m->marks, 4);
    // One second of a one-second loop crosses the mark exactly once, wherever in the loop playback
    // picks up.
    m->playAnimate(1.0f);
    run(1.0f);
    EXPECT_EQ(m->marks, 5);
}

TEST_F(AnimationTest, UnknownClipsAndMissingPlayers) {
    Marked* m = spawn();
    EXPECT_EQ(m->getAnimLengh("nope"), 0.0f);
    // This object has no Animator, so its base finds no player at the start.
    px::Object* bare = world.createObject("Bare");
    auto* b = bare->addBehaviour<ClassBaseAnimation>();
    world.frame(1.0f / 60);
    b->playAnimate(std::string("wave"));
    EXPECT_FALSE(b->isAnimPlaying);
    b->playAnimate(1.0f);  // no player: reported, nothing dereferenced
    EXPECT_FALSE(b->isAnimPlaying);
    // Nothing is checked after this call: the test passes if it simply returns.
    b->gotoAndStop("wave", 31);
}

TEST_F(AnimationTest, DestroyOnEndRemovesTheObjectWhenItsClipEnds) {
    px::Object* o = world.cloneTemplate("templates/waver");
    auto* d = o->addBehaviour<ClassAnimDestroyOnEnd>();
    world.frame(1.0f / 60);
    d->playAnimate(std::string("fade_out"));
    // The handle turns empty once the object is destroyed, where a raw pointer would dangle. The
    // clip must end after frame 12 and by frame 18.
    px::Handle<px::Object> h = o;
    run(0.2f);
    EXPECT_TRUE(h);
    run(0.1f);
    EXPECT_FALSE(h);
}

// A row of stars in a panel: shown one after another, turning in alternately, and the callback
// one step of the row after the last.
#include <gtest/gtest.h>

#include <vector>

#include "core/NotificationCenter.h"
#include "modes/ClassStarGetedInPanel.h"
#include "modes/ClassStarsInWin.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
// A count asked for and the number of stars that should then appear. The row built below holds
// three stars, so asking for 5 shows 3, and -1 shows none.
struct RowCase {
    int asked;
    int shown;
};

class StarsInWin : public ::testing::TestWithParam<RowCase> {
protected:
    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        px::Log::setMuted(true);
        row = world.createObject("Row")->addBehaviour<ClassStarsInWin>();
        for (int i = 0; i < 3; ++i) {
            px::Object* o = world.createObject("Star", row->object());
            auto* animator = o->addBehaviour<px::Animator>();
            animator->states = {{"getStarInWin", {"anims/stars/getStarInWin"}, 1.0f, false},
                                {"starDance", {"anims/stars/starDance"}, 1.0f, true}};
            stars.push_back(o->addBehaviour<ClassStarGetedInPanel>());
            row->arrStars.push_back(stars.back());
        }
        // One frame lets the new behaviours start before a test calls activate.
        world.frame(0.02f);
    }
    void TearDown() override { px::Log::setMuted(false); }

    px::World world;
    ClassStarsInWin* row = nullptr;
    std::vector<ClassStarGetedInPanel*> stars;
};
}  // namespace

TEST_P(StarsInWin, ShowsTheStarsOneAfterAnotherThenCallsBack) {
    const RowCase& c = GetParam();
    bool called = false;
    // The callback writes to a local variable by reference, so it has to run before the test body
    // ends.
    row->activate(c.asked, [&called] { called = true; });
    // The callback comes 0.35 s + (shown + 1) x 0.35 s after the start, not a step sooner.
    const int steps = int((0.35f + float(c.shown + 1) * 0.35f) / 0.02f + 0.5f);
    // For two stars the wait is 0.35 + 3 x 0.35 = 1.4 s, which is 70 steps of 0.02 s; the loop
    // runs 69 of them. With no star it is 0.7 s, or 35 steps.
    for (int i = 0; i < steps - 1; ++i)
        world.frame(0.02f);
    EXPECT_FALSE(called);
    world.frame(0.02f);
    // The second frame leaves one step of room for rounding in the summed frame times.
    world.frame(0.02f);
    EXPECT_TRUE(called);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stars[size_t(i)]->isShowed, i < c.shown) << i;
        if (i < c.shown) {
            // Neighbours turn in opposite ways: three stars give -1, 1, -1. Stars that were not
            // shown are left out of this check.
            EXPECT_EQ(stars[size_t(i)]->coursRotate, i % 2 == 0 ? -1 : 1) << i;
        }
    }
    row->clear();
    for (ClassStarGetedInPanel* star : stars)
        EXPECT_FALSE(star->isShowed);
}

INSTANTIATE_TEST_SUITE_P(Rows, StarsInWin,
                         ::testing::Values(RowCase{2, 2}, RowCase{5, 3}, RowCase{-1, 0},
                                           RowCase{3, 3}));

// The eases at a few points, their ends, and the overshoot of the back eases.
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using px::Ease;

// The expected values follow from the formulas. InOutQuad is 2t² in its first half, so 0.25 gives
// 0.125, and the second half mirrors it: 0.75 gives 1 - 0.125 = 0.875. Likewise OutBack at 0.5 is
// 1 minus InBack at 0.5, 1 + 0.0876975.
TEST(Ease, ValuesAtAFewPoints) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(px::applyEase(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    // Walks the enum by number up to InOutQuint, so an ease declared after that one is not covered
    // until this bound moves.
    for (int e = 0; e <= int(Ease::InOutQuint); ++e) {
        Ease ease = Ease(e);
        EXPECT_FLOAT_EQ(px::applyEase(ease, 0), 0) << e;
        EXPECT_FLOAT_EQ(px::applyEase(ease, 1), 1) << e;
        EXPECT_FLOAT_EQ(px::applyEase(ease, -3), 0) << e;
        EXPECT_FLOAT_EQ(px::applyEase(ease, 7), 1) << e;
        // Every ordered comparison with NaN is false, so a clamp can easily let it through; it has
        // to count as the start.
        EXPECT_FLOAT_EQ(px::applyEase(ease, std::numeric_limits<float>::quiet_NaN()), 0) << e;
    }
}

TEST(Ease, BackEasesOvershootMoreWithALargerOvershoot) {
    // Returns the largest of 1001 evenly spaced samples. The true peak may lie between two of
    // them, hence the loose tolerance below.
    auto peak = [](float overshoot) {
        float most = 0;
        for (int i = 0; i <= 1000; ++i)
            most = std::max(most, px::applyEase(Ease::OutBack, i / 1000.0f, overshoot));
        return most;
    };
    EXPECT_NEAR(peak(px::kBackOvershoot), 1.1f, 0.005f);  // the usual tenth past the end
    EXPECT_GT(peak(3.0f), peak(px::kBackOvershoot));
    EXPECT_NEAR(peak(0.0f), 1.0f, 1e-6f);  // no overshoot: a plain cubic out
    float dip = 0;
    for (int i = 0; i <= 1000; ++i)
        dip = std::min(dip, px::applyEase(Ease::InBack, i / 1000.0f));
    // InBack is OutBack mirrored, so it dips as far below 0 as the other rises above 1.
    EXPECT_NEAR(dip, -0.1f, 0.005f);
}

TEST(Ease, NamesAsSceneDataWritesThem) {
    Ease e = Ease::Linear;
    EXPECT_TRUE(px::easeFromName("outBack", e));
    EXPECT_EQ(e, Ease::OutBack);
    EXPECT_TRUE(px::easeFromName("inOutSine", e));
    EXPECT_EQ(e, Ease::InOutSine);
    EXPECT_FALSE(px::easeFromName("OutBack", e));  // names are exact
    // A failed lookup leaves the output as it was, so a caller can preset its fallback.
    EXPECT_EQ(e, Ease::InOutSine);
}

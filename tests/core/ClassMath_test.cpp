/*
 * Checks ClassMath's mapping between ranges, clamped and not, and its point and angle helpers on
 * ordinary and degenerate input.
 */
#include "core/ClassMath.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ClassMath, RangeMaps) {
    struct Case {
        glm::vec2 from;
        float number;
        glm::vec2 to;
        bool clamp;
        float expected;
    };
    // 20 lies at twice the length of 0 to 10, so it maps to 300, or to 200 when clamped. A falling
    // target works too: 2.5 gives 1 - 0.25 = 0.75.
    const Case cases[] = {
        {{0, 10}, 5, {100, 200}, false, 150},  {{0, 10}, 20, {100, 200}, true, 200},
        {{0, 10}, 20, {100, 200}, false, 300}, {{0, 10}, -5, {100, 200}, true, 100},
        {{0, 10}, 2.5f, {1, 0}, false, 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(
            ClassMath::GetAnalogNumOnOtherMassive_HightHight(c.from, c.number, c.to, c.clamp),
            c.expected);
        EXPECT_FLOAT_EQ(
            ClassMath::GetAnalogNumOnOtherMassive_HightLow(c.from, c.number, c.to, c.clamp),
            c.expected);
    }
}

TEST(ClassMath, PointsAndAngles) {
    glm::vec3 start(1, 2, 3);
    EXPECT_EQ(ClassMath::GetPointOnSegment(start, {5, 5, 5}, 0), start);
    EXPECT_EQ(ClassMath::GetPointOnSegment(start, start, 4), start);
    // The last argument is a distance, not a share, and may pass the end.
    EXPECT_EQ(ClassMath::GetPointOnSegment(glm::vec3(0), {0, 2, 0}, 3), glm::vec3(0, 3, 0));
    EXPECT_EQ(ClassMath::GetPointOnSegment(0, 0, 4, 0, 1), glm::vec2(1, 0));
    EXPECT_NEAR(ClassMath::GetAngleFrom3Points({1, 0}, {0, 0}, {0, 1}), M_PI / 2, 1e-6);
    // An arm of zero length has no angle, so callers get NaN.
    EXPECT_TRUE(std::isnan(ClassMath::GetAngleFrom3Points({0, 0}, {0, 0}, {0, 1})));
}

// Procedural shapes: inside where they should be, empty where they should not, smooth edges.
#include <gtest/gtest.h>

#include "platform/ui/ShapeMask.h"

using px::ShapeKind;
using px::ShapeMask;

TEST(ShapeMask, PointsInsideAndOutsideEachShape) {
    const glm::vec2 square(100, 100);
    const struct {
        ShapeKind kind;
        glm::vec2 size;
        glm::vec2 inside, outside;
    } cases[] = {
        {ShapeKind::Rect, square, {1, 1}, {-1, 50}},
        {ShapeKind::RoundedRect, square, {50, 2}, {1, 1}},  // the corner is rounded off
        {ShapeKind::Circle, square, {50, 98}, {5, 5}},
        {ShapeKind::Circle, {200, 100}, {195, 50}, {20, 10}},  // an ellipse fills its rectangle
        {ShapeKind::Ring, square, {50, 95}, {50, 50}},         // hollow in the middle
        {ShapeKind::Star, square, {50, 50}, {50, 5}},          // no ink between the lower arms
        {ShapeKind::Arrow, square, {90, 50}, {90, 90}},
        {ShapeKind::Play, square, {40, 50}, {90, 90}},
        {ShapeKind::Pause, square, {30, 50}, {50, 50}},  // the gap between the bars
        {ShapeKind::Close, square, {50, 50}, {50, 10}},
        {ShapeKind::Check, square, {40, 25}, {20, 80}},
        {ShapeKind::Home, square, {50, 85}, {50, 20}},  // roof in, door out
        {ShapeKind::Lock, square, {30, 25}, {50, 37}},  // body in, keyhole out
        {ShapeKind::Menu, square, {50, 75}, {50, 62}},
        {ShapeKind::Restart, square, {20, 50}, {50, 50}},
        {ShapeKind::Sound, square, {20, 50}, {98, 98}},
        {ShapeKind::Mute, square, {79, 50}, {98, 98}},
    };
    for (const auto& c : cases) {
        const char* name = ShapeMask::name(c.kind);
        EXPECT_GT(ShapeMask::coverage(c.kind, c.inside, c.size, 20, 12), 0.9f) << name;
        EXPECT_LT(ShapeMask::coverage(c.kind, c.outside, c.size, 20, 12), 0.1f) << name;
    }
}

TEST(ShapeMask, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int k = 0; k <= int(ShapeKind::Menu); ++k) {
        ShapeKind read{};
        ASSERT_TRUE(ShapeMask::fromName(ShapeMask::name(ShapeKind(k)), read)) << k;
        EXPECT_EQ(read, ShapeKind(k));
    }
    ShapeKind unused{};
    EXPECT_FALSE(ShapeMask::fromName("hexagon", unused));
}

TEST(ShapeMask, EdgesAreSmoothAndPicturesStayInBounds) {
    px::AlphaBitmap circle = ShapeMask::render(ShapeKind::Circle, 64, 64, 0, 0);
    ASSERT_EQ(circle.width, 64);
    EXPECT_EQ(circle.at(32, 32), 255);
    EXPECT_EQ(circle.at(0, 0), 0);
    int partial = 0;  // pixels the edge passes through are partly covered
    for (uint8_t a : circle.pixels)
        partial += a > 0 && a < 255;
    EXPECT_GT(partial, 64);

    px::AlphaBitmap huge = ShapeMask::render(ShapeKind::Star, 100000, -5, 0, 0);
    EXPECT_EQ(huge.width, ShapeMask::kMaxSide);
    EXPECT_EQ(huge.height, 1);
}

// The shadow map's square follows the camera in whole texels, so the texel grid stays put in
// the world and a shadow's edge does not shimmer as the camera moves.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "platform/render/ShadowView.h"

namespace {
constexpr float kHalfWidth = 12.0f;
constexpr float kDepth = 80.0f;
constexpr int kTexels = 1024;

// Where a world point lands in the map, in texels.
glm::vec2 texelOf(const glm::mat4& viewProjection, glm::vec3 point) {
    glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * float(kTexels);
}

float fraction(float v) {
    return v - std::floor(v);
}
}  // namespace

TEST(ShadowView, ACameraMovingByLessThanATexelLeavesTheProjectionOrMovesItByWholeTexels) {
    // A slanting moon and a light straight down (another "up" for the light's view).
    for (glm::vec3 travel : {glm::vec3(0.3f, -0.8f, 0.5f), glm::vec3(0.0f, -1.0f, 0.0f)}) {
        SCOPED_TRACE(travel.x);
        const px::ShadowView view(travel, kHalfWidth, kDepth, kTexels);
        ASSERT_NEAR(view.texel(), 24.0f / 1024.0f, 1e-7f);
        // A shadow's edge on the floor and the camera's point of interest easing up and across
        // the tower a tenth of a texel a frame, as it does after the hero.
        const glm::vec3 edge{1.3f, -4.7f, 0.9f};
        const glm::vec3 step = glm::vec3(0.07f, 0.05f, -0.04f) * view.texel();
        glm::vec3 centre{0.5f, 10.0f, 15.0f};
        glm::mat4 last = view.viewProjection(centre);
        const glm::vec2 first = texelOf(last, edge);
        int unchanged = 0;
        for (int frame = 0; frame < 600; ++frame) {
            centre += step;
            const glm::mat4 now = view.viewProjection(centre);
            const glm::vec2 at = texelOf(now, edge);
            const glm::vec2 moved = at - texelOf(last, edge);
            unchanged += now == last;
            // The square stays or jumps by whole texels, never by part of one, so the edge
            // falls on the same place within its texel all the way.
            EXPECT_NEAR(moved.x, std::round(moved.x), 2e-2f) << frame;
            EXPECT_NEAR(moved.y, std::round(moved.y), 2e-2f) << frame;
            EXPECT_NEAR(fraction(at.x), fraction(first.x), 2e-2f) << frame;
            EXPECT_NEAR(fraction(at.y), fraction(first.y), 2e-2f) << frame;
            last = now;
        }
        // Most frames' moves are under a texel and change nothing.
        EXPECT_GT(unchanged, 400);
        // The edge is still where the map can see it: near the square's middle.
        EXPECT_NEAR(texelOf(last, centre).x, kTexels / 2.0f, 1.0f);
        EXPECT_NEAR(texelOf(last, centre).y, kTexels / 2.0f, 1.0f);
    }
}

TEST(ShadowView, TheDepthRangeHoldsTheSceneAroundTheCentreAlongTheLight) {
    const glm::vec3 travel = glm::normalize(glm::vec3(0.3f, -0.8f, 0.5f));
    const px::ShadowView view(travel, kHalfWidth, kDepth, kTexels);
    const glm::vec3 centre{3.0f, 120.0f, -2.0f};
    const glm::mat4 m = view.viewProjection(centre);
    auto depthOf = [&m](glm::vec3 p) { return (m * glm::vec4(p, 1.0f)).z; };
    EXPECT_NEAR(depthOf(centre), 0.0f, 1e-3f);
    EXPECT_NEAR(depthOf(centre - travel * (kDepth * 0.5f)), -1.0f, 1e-3f);  // towards the light
    EXPECT_NEAR(depthOf(centre + travel * (kDepth * 0.5f)), 1.0f, 1e-3f);
}

// Cameras: the picture keeps X right and Y up, pointer rays go where the pixel shows, and bad
// numbers never make a broken projection.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderScene.h"

using namespace render_test;

namespace {
// Where a world point lands in normalised device coordinates.
glm::vec3 project(const px::Camera& camera, glm::vec3 world, float aspect = 9.0f / 16.0f) {
    // The default aspect of 9/16 matches a 540 by 960 viewport. The divide by w turns clip space
    // into the -1 to 1 range, so the result only makes sense for points in front of the camera.
    glm::vec4 clip = camera.projectionMatrix(aspect) * camera.viewMatrix() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}
}  // namespace

TEST(Cameras, TheWorldKeepsXRightAndYUpOnScreenFromAnyPose) {
    px::World world;
    struct Pose {
        glm::vec3 position, euler;
    };
    const Pose poses[] = {
        {{0, 0, -10}, {0, 0, 0}}, {{5, 3, 2}, {20, 135, 0}}, {{-4, 8, 1}, {-30, -60, 0}}};
    // Cameras from earlier poses stay in the world, which does no harm because each check uses its
    // own camera's matrices.
    for (const Pose& pose : poses) {
        px::Camera* cam = addCamera(world, "Camera", pose.position, pose.euler);
        const px::Object* o = cam->object();
        // A point straight ahead must land at the screen's centre whatever the pose, so one step
        // right or up from it shows the direction of each axis.
        glm::vec3 ahead = o->position() + o->forward() * 10.0f;
        glm::vec3 centre = project(*cam, ahead);
        EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
        EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
        EXPECT_GT(project(*cam, ahead + o->right()).x, 0.1f)
            << "right of the camera is right on screen";
        EXPECT_GT(project(*cam, ahead + o->up()).y, 0.1f) << "up of the camera is up on screen";
        // In front of the camera lies inside the depth range; behind it does not.
        EXPECT_LT(std::abs(centre.z), 1.0f);
        // The sign of w is read before any divide, since dividing by a negative w would mirror x
        // and y and hide that the point is behind.
        glm::vec4 behind = cam->projectionMatrix(0.5625f) * cam->viewMatrix() *
                           glm::vec4(o->position() - o->forward() * 5.0f, 1.0f);
        EXPECT_LT(behind.w, 0.0f);
    }
}

TEST(Cameras, APointerRayPassesThroughWhatThePixelShows) {
    px::World world;
    px::Camera* cam = addCamera(world, "Camera", {1, 2, -8}, {10, 25, 0});
    const glm::vec2 viewport(540, 960);
    // Half the viewport is pixel (270, 480), whose ray must run along the camera's forward
    // direction.
    px::Ray centre = cam->viewportPointToRay(viewport * 0.5f, viewport);
    EXPECT_NEAR(glm::dot(centre.direction, cam->object()->forward()), 1.0f, 1e-5f);
    // A round trip: the target goes to a pixel, and the ray through that pixel must lead back to
    // the target.
    for (glm::vec3 target : {glm::vec3(0, 0, 0), glm::vec3(3, 5, 4), glm::vec3(-2, 1, 0)}) {
        glm::vec3 screen = cam->worldToViewportPoint(target, viewport);
        EXPECT_GT(screen.z, 0.0f);
        px::Ray ray = cam->viewportPointToRay(glm::vec2(screen), viewport);
        glm::vec3 toTarget = glm::normalize(target - ray.origin);
        // Between unit vectors the dot product is 1 only when they point the same way; a reversed
        // ray would give -1.
        EXPECT_NEAR(glm::dot(ray.direction, toTarget), 1.0f, 1e-5f);
        // And the projection matrix agrees with the viewport mapping.
        glm::vec3 ndc = project(*cam, target);
        // Maps -1..1 onto 0..540, so 0 lands at 270. Y is mapped without a flip, so viewport y
        // grows upwards.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * viewport.x, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * viewport.y, screen.y, 1e-2f);
    }
}

TEST(Cameras, OutOfRangeSettingsStillGiveAFiniteProjection) {
    px::World world;
    px::Camera* cam = addCamera(world, "Camera", {0, 0, 0});
    struct Case {
        float fov, nearClip, farClip, aspect;
    };
    // In order: a zero near plane, a negative one, a far plane before the near one, a field of
    // view of 0, one of 400, and an aspect of 0.
    const Case cases[] = {{60, 0, 100, 0.5625f},     {60, -1, 100, 0.5625f},
                          {60, 10, 5, 0.5625f},      {0, 0.3f, 100, 0.5625f},
                          {400, 0.3f, 100, 0.5625f}, {60, 0.3f, 100, 0.0f}};
    for (const Case& c : cases) {
        cam->fieldOfView = c.fov;
        cam->nearClip = c.nearClip;
        cam->farClip = c.farClip;
        glm::mat4 p = cam->projectionMatrix(c.aspect);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_TRUE(std::isfinite(p[i][j]))
                    << c.fov << " " << c.nearClip << " " << c.farClip;
        // Keeps the point beyond the near plane: a near of 10 gives 15.5, while 0 or -1 is raised
        // to 0.3 and gives 0.95. The zero aspect is replaced by 1 here, as its matrix was already
        // checked above.
        glm::vec3 ahead = project(*cam, {0, 0, std::max(c.nearClip, 0.3f) * 1.5f + 0.5f},
                                  c.aspect > 0 ? c.aspect : 1);
        EXPECT_TRUE(std::isfinite(ahead.x) && std::isfinite(ahead.y) && std::isfinite(ahead.z));
    }
}

// The steps build on each other: depth decides first (1 beats 3), then the tag outranks depth,
// then disabling the tagged camera hands the choice back to B.
TEST(Cameras, TheMainCameraIsTheTaggedOneElseTheLowestDepth) {
    px::World world;
    EXPECT_EQ(px::Camera::main(world), nullptr);
    px::Camera* a = addCamera(world, "A", {0, 0, 0});
    a->depth = 3;
    px::Camera* b = addCamera(world, "B", {0, 0, 0});
    b->depth = 1;
    EXPECT_EQ(px::Camera::main(world), b);
    a->object()->setTag(px::Camera::kMainTag);
    EXPECT_EQ(px::Camera::main(world), a);
    a->setEnabled(false);
    EXPECT_EQ(px::Camera::main(world), b);
}

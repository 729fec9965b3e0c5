// The blob shadow: it lies on the surface its ray meets, fainter and wider farther off, and is
// hidden when nothing is in reach.
#include <gtest/gtest.h>

#include "camera/ClassBlobShadow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// Runs the blob shadow in a small world and checks the blob it places. A 20-unit floor has its top
// face at y 0, and a hero box above it owns the shadow holder, the blob and the blob's two meshes.
// The hero is then moved through four heights, with two frames run before the blob's visibility,
// pose, opacity and scale are read.
TEST(BlobShadow, ItLiesOnTheSurfaceBelowAndGoesWhenThereIsNone) {
    px::Log::setMuted(true);
    px::World world;
    px::Object* floor = world.createObject("Floor");
    floor->setPosition({0, -0.5f, 0});
    floor->addBehaviour<px::BoxCollider>()->setSize({20, 1, 20});
    px::Object* hero = world.createObject("Hero");
    hero->setLayer(8);
    hero->addBehaviour<px::BoxCollider>()->setSize({1, 1, 1});  // never its own shadow's floor
    px::Object* holder = world.createObject("Shadow", hero);
    auto* blobShadow = holder->addBehaviour<ClassBlobShadow>();
    px::Object* blob = world.createObject("Blob", holder);
    auto* core = world.createObject("Core", blob)->addBehaviour<px::MeshRenderer>();
    core->setMaterials({px::Material{{0, 0, 0, 1}}});
    auto* ring = world.createObject("Ring", blob)->addBehaviour<px::MeshRenderer>();
    ring->setMaterials({px::Material{{0, 0, 0, 1}}});
    blobShadow->target = hero;
    blobShadow->shadow = blob;
    blobShadow->fromCamera = false;
    blobShadow->direction = {0, -1, 0};
    blobShadow->maxDistance = 4;
    blobShadow->alpha = 0.6f;
    blobShadow->size = 1;

    const struct {
        float height;
        bool shown;
        float alpha;
        // With a reach of 4, the expected opacity is 0.6 * (1 - 0.7 * d / 4) and the scale 1 + 0.6
        // * d / 4, so height 1 gives 0.495 and 1.15. The last case follows a hidden one, so it
        // also proves that the blob comes back.
        float scale;
    } cases[] = {{1, true, 0.495f, 1.15f},
                 {3, true, 0.285f, 1.45f},
                 {4.5f, false, 0, 0},
                 {2, true, 0.39f, 1.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        hero->setPosition({2, c.height, 1});
        world.frame(0.02f);
        world.frame(0.02f);
        EXPECT_EQ(blob->activeSelf(), c.shown);
        if (!c.shown)
            continue;
        EXPECT_NEAR(blob->position().y, 0.02f, 1e-3f);
        EXPECT_NEAR(blob->position().x, 2, 1e-3f);
        EXPECT_NEAR(glm::dot(blob->up(), glm::vec3(0, 1, 0)), 1, 1e-4f);
        EXPECT_NEAR(core->color(0).a, c.alpha, 1e-3f);
        EXPECT_NEAR(ring->color(0).a, c.alpha / 2, 1e-3f);
        EXPECT_NEAR(blob->localScale().x, c.scale, 1e-3f);
    }
    px::Log::setMuted(false);
}

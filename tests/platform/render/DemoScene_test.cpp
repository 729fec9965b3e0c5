// The demo scene: a fogged tower of about 300 lit pipes, two cameras and sparks, drawn with few
// instanced calls.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/World.h"

TEST(DemoScene, LoadsAsAFoggedLitTowerSeenByTwoCamerasAndDrawnInstanced) {
    px::World world;
    world.loadSceneNow("Demo");
    int pipes = 0, red = 0;
    for (px::MeshRenderer* r :
         world.findRoot("Tower")->getBehavioursInChildren<px::MeshRenderer>()) {
        ++pipes;
        red += r->color(0).r > 0.6f && r->color(0).g < 0.3f;
    }
    EXPECT_GE(pipes, 280);
    EXPECT_LE(pipes, 320);
    EXPECT_GT(red, 10);
    EXPECT_EQ(world.findAll<px::Camera>().size(), 2u);
    ASSERT_EQ(world.findAll<px::ParticleSystem>().size(), 1u);

    for (int i = 0; i < 30; ++i)
        world.frame(1.0f / 60.0f);
    EXPECT_GT(world.findAll<px::ParticleSystem>()[0]->particleCount(), 10);
    px::DrawList list = world.system<px::RenderSystem>()->collectDrawList();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_TRUE(list.fog.enabled);
    EXPECT_FALSE(list.lights.empty());
    const px::DrawList::Pass& main = list.passes[0];
    EXPECT_EQ(main.cameraName, "Main Camera");
    // The opaque pipes a camera sees, grey and red alike, are one instanced group of lit
    // cylinders, culled to what each camera's view holds.
    auto pipesSeen = [](const px::DrawList::Pass& pass) {
        size_t n = 0;
        for (const px::DrawList::Group& g : pass.opaque)
            if (g.meshName == "meshes/cylinder" && g.lit)
                n = std::max(n, g.instances.size());
        return n;
    };
    EXPECT_GE(pipesSeen(main), 30u);
    EXPECT_GE(pipesSeen(list.passes[1]), 30u);
    EXPECT_LT(pipesSeen(main), 150u);
    EXPECT_LT(main.opaque.size() + main.blended.size(), 20u);
    EXPECT_FALSE(main.particles.empty());
}

TEST(DemoScene, RendersThroughGlWithPipesFogAndSparks) {
    px::World world;
    px::Window window;
    ASSERT_NO_FATAL_FAILURE(render_test::openOffscreen(window, {540, 960}));
    world.loadSceneNow("Demo");
    world.setRendering(true);
    for (int i = 0; i < 30; ++i) {
        world.frame(1.0f / 60.0f);
        window.present();
    }
    const px::FrameStats& stats = px::Renderer::lastFrame();
    EXPECT_EQ(stats.passes, 2);
    EXPECT_GT(stats.instances, 100);
    EXPECT_LT(stats.drawCalls, 40);
    EXPECT_GT(stats.particles, 10);
    std::string error;
    std::optional<px::Image> image = px::Screenshot::capture(world, error);
    ASSERT_TRUE(image) << error;
    // Not one flat colour: the sky at the top, something darker below.
    int distinct = 0;
    px::Image::Pixel sky = image->pixel(20, 20);
    for (int y = 100; y < 960; y += 40)
        for (int x = 20; x < 540; x += 40)
            distinct += image->pixel(x, y) != sky;
    EXPECT_GT(distinct, 50);
}

// The UI demo scene drawn through the real window: the UI over the 3-D picture.
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/render/PlayArea.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Display.h"
#include "platform/scene/World.h"

namespace {
// Canvas units to play-area pixels of the default 540 x 960 window (origin bottom left).
glm::ivec2 pixelOf(glm::vec2 canvas) {
    return glm::ivec2(canvas * 0.5f);
}
}  // namespace

class UIDemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        px::AppConfig::current() = px::AppConfig{};
        px::PlayArea::setCurrent(px::PlayArea());
        world = std::make_unique<px::World>();
        world->loadSceneNow("UIDemo");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->frame(1.0f / 60.0f);
    }
    std::unique_ptr<px::World> world;
};

TEST_F(UIDemoScene, TheScreenshotShowsTheUIOverThePicture) {
    std::unique_ptr<px::Display> display = px::Display::make();
    ASSERT_NE(display, nullptr);
    std::string error;
    if (!display->open(px::AppConfig::current(), true, error))
        GTEST_SKIP() << error;
    frames(10);
    auto shot = px::Screenshot::capture(*world, error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->width(), 540);
    // The picture's rows run from the top.
    auto at = [&](glm::vec2 canvas) {
        glm::ivec2 p = pixelOf(canvas);
        return shot->pixel(p.x, shot->height() - 1 - p.y);
    };
    px::Image::Pixel button = at({540 + 180 + 180, 1920 - 1230 - 30});
    EXPECT_EQ(button, px::Image::Pixel(0x2f, 0xb2, 0x5a, 255));  // the button's green
    px::Image::Pixel sky = at({1040, 720});
    EXPECT_EQ(sky, px::Image::Pixel(0x27, 0x37, 0x4d, 255));  // the camera's background
    // The green bar stops at 65 %: its track shows beyond.
    EXPECT_EQ(at({540 - 440 + 880 * 0.5f, 1920 - 745}), px::Image::Pixel(0x48, 0xd1, 0x7a, 255));
    EXPECT_EQ(at({540 - 440 + 880 * 0.8f, 1920 - 745}), px::Image::Pixel(0x1b, 0x25, 0x36, 255));
    // The world text darkens the pipe around the sign.
    int dark = 0;
    for (int x = 40; x < 260; ++x)
        for (int y = 510; y < 560; ++y)
            dark += shot->pixel(x, y).r < 60;
    EXPECT_GT(dark, 300);

    // The window goes before the world: the UI's GL objects are let go with their context.
    display.reset();
    frames(2);
}

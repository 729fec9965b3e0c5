// The UI demo scene from the game's assets, run headless.
#include <gtest/gtest.h>

#include <memory>

#include "UiTestScene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace {
// The part before the first slash names a root and the rest goes whole to findChild, so
// "Canvas/Slider" finds root "Canvas", then "Slider" from there. Without a slash the whole path is
// the root's name. An unknown root gives null.
px::Object* find(px::World& world, const std::string& path) {
    size_t slash = path.find('/');
    px::Object* root = world.findRoot(path.substr(0, slash));
    return slash == std::string::npos || !root ? root : root->findChild(path.substr(slash + 1));
}
}  // namespace

class UIDemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Both are process-wide, so they are reset before the world is built. tapAt counts on the
        // default play area, because UiTestScene::window works with a 960 pixel high window.
        px::AppConfig::current() = px::AppConfig{};
        px::PlayArea::setCurrent(px::PlayArea());
        world = std::make_unique<px::World>();
        world->loadSceneNow("UIDemo");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->frame(1.0f / 60.0f);
    }
    // The press and the release are queued for separate frames, so the UI sees the pointer down
    // for one frame before it goes up.
    void tapAt(glm::vec2 canvas) {
        glm::vec2 w = UiTestScene::window(canvas);
        world->system<px::Input>()->queue({px::InputEvent::Kind::Down, w.x, w.y});
        frames(1);
        world->system<px::Input>()->queue({px::InputEvent::Kind::Up, w.x, w.y});
        frames(1);
    }
    std::unique_ptr<px::World> world;
};

TEST_F(UIDemoScene, ThePlayButtonSetsOffTheSparks) {
    frames(2);
    auto* sparks = find(*world, "Sparks")->getBehaviour<px::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->isPlaying());
    // The sum gives canvas point {720, 600}, which window() turns into window pixel {360, 660}.
    tapAt({540 + 180, 1920 - 1230 - 90});  // the middle of the button
    EXPECT_TRUE(sparks->isPlaying());
    auto* slider = find(*world, "Canvas/Slider")->getBehaviour<px::Slider>();
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}

TEST_F(UIDemoScene, ItsTextsFitTheirRectangles) {
    frames(1);
    for (const char* path : {"Canvas/Title", "Canvas/Russian", "Canvas/English", "Canvas/Hint"}) {
        px::Object* o = find(*world, path);
        ASSERT_NE(o, nullptr) << path;
        auto layout = o->getBehaviour<px::RectTransform>()->layout();
        // The text is laid out at half scale, in window pixels: a rectangle 1080 units wide gives
        // it 540. The height check leaves one pixel for rounding.
        auto block =
            o->getBehaviour<px::Text>()->block(glm::ivec2(layout->rect.size() * 0.5f), 0.5f);
        EXPECT_LE(block->size().x, int(layout->rect.size().x * 0.5f)) << path;
        EXPECT_LE(block->size().y, int(layout->rect.size().y * 0.5f) + 1) << path;
    }
}

// Rectangles from anchors, pivots and sizes; canvas scaling; the play area in the window.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "UiTestScene.h"

namespace {
void expectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The element's lower-left and upper-right corners in canvas units.
std::pair<glm::vec2, glm::vec2> corners(px::Object* o) {
    auto layout = o->getBehaviour<px::RectTransform>()->layout();
    EXPECT_TRUE(layout.has_value());
    auto c = layout->canvasCorners();
    return {c[0], c[2]};
}
}  // namespace

TEST(Layout, AnchorsPivotAndSizeGiveTheRectangle) {
    UiTestScene scene;  // canvas of 1080 x 1920
    const struct {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        glm::vec2 lower, upper;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {440, 910},
         {640, 1010}},
        {"pinned top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         {970, 1850},
         {1070, 1900}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-100, -200},
         {0, 0},
         {50, 100},
         {1030, 1820}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 30}, {0, 30}, {1080, 150}},
        {"pivot at the left edge",
         {0, 0.5f},
         {0, 0.5f},
         {0, 0.5f},
         {300, 60},
         {40, 0},
         {40, 930},
         {340, 990}},
    };
    for (const auto& c : cases) {
        px::Object* o = scene.world.createObject(c.what, scene.canvasObject);
        auto* rt = o->addBehaviour<px::RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->anchoredPosition = c.anchoredPosition;
        auto [lower, upper] = corners(o);
        expectNear(lower, c.lower, std::string(c.what) + " lower");
        expectNear(upper, c.upper, std::string(c.what) + " upper");
    }
}

TEST(Layout, ChildrenFollowParentsAndTheObjectTransform) {
    UiTestScene scene;
    px::Object* panel = scene.box("Panel", {100, 200}, {400, 300});
    // A plain object between two elements passes the parent's rectangle on.
    px::Object* group = scene.world.createObject("Group", panel);
    px::Object* child = scene.world.createObject("Child", group);
    auto* rt = child->addBehaviour<px::RectTransform>();
    rt->stretchToParent();
    rt->sizeDelta = {-40, -40};
    auto [lower, upper] = corners(child);
    expectNear(lower, {120, 220}, "inset child lower");
    expectNear(upper, {480, 480}, "inset child upper");

    // Local position moves, local scale grows around the pivot (the panel's lower-left corner).
    panel->setLocalPosition({50, -100, 0});
    panel->setLocalScale({2, 2, 1});
    std::tie(lower, upper) = corners(panel);
    expectNear(lower, {150, 100}, "moved lower");
    expectNear(upper, {950, 700}, "scaled upper");
    std::tie(lower, upper) = corners(child);
    expectNear(lower, {190, 140}, "child follows lower");

    // Turned a quarter about Z around its pivot.
    panel->setLocalScale({1, 1, 1});
    panel->setLocalEulerAngles({0, 0, 90});
    auto layout = panel->getBehaviour<px::RectTransform>()->layout();
    expectNear(layout->canvasCorners()[1], {150, 500}, "lower-right corner turned up");
    EXPECT_TRUE(layout->containsCanvasPoint({0, 300}));
    EXPECT_FALSE(layout->containsCanvasPoint({300, 150}));

    // Scaled to nothing: hit nowhere, and no division by zero.
    panel->setLocalScale({0, 0, 1});
    EXPECT_FALSE(
        panel->getBehaviour<px::RectTransform>()->layout()->containsCanvasPoint({150, 100}));
}

TEST(Layout, CanvasScalesTheReferenceResolutionToThePlayArea) {
    UiTestScene scene;
    const struct {
        int width, height;
        float scale;
        float canvasWidth;  // whole pixels make the area a hair off 9:16 in some windows
    } cases[] = {{540, 960, 0.5f, 1080},
                 {1080, 1920, 1.0f, 1080},
                 {1920, 1080, 0.5625f, 608 / 0.5625f},
                 {270, 480, 0.25f, 1080}};
    for (const auto& c : cases) {
        px::PlayArea::setCurrent(px::PlayArea({c.width, c.height}, {c.width, c.height}));
        EXPECT_NEAR(scene.canvas->scale(), c.scale, 1e-4f) << c.width << "x" << c.height;
        expectNear(scene.canvas->size(), {c.canvasWidth, 1920}, "canvas size");
    }
    // A high-DPI window: the canvas is laid out in drawable pixels.
    px::PlayArea::setCurrent(px::PlayArea({540, 960}, {1080, 1920}));
    EXPECT_NEAR(scene.canvas->scale(), 1.0f, 1e-4f);
    // A minimised window has no area: nothing divides by zero.
    px::PlayArea::setCurrent(px::PlayArea({0, 0}, {0, 0}));
    EXPECT_GT(scene.canvas->scale(), 0.0f);
    EXPECT_EQ(scene.canvas->size(), glm::vec2(0));
}

TEST(Layout, ElementsOutsideACanvasHaveNoLayout) {
    UiTestScene scene;
    px::Object* loose = scene.world.createObject("Loose");
    EXPECT_FALSE(loose->addBehaviour<px::RectTransform>()->layout().has_value());
    EXPECT_EQ(loose->getBehaviour<px::RectTransform>()->canvas(), nullptr);
}

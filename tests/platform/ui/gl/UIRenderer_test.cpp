// The UI drawn for real with OpenGL, read back pixel by pixel.
#include "platform/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include "GlContext.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UiTestScene.h"

namespace {
// Alpha is not compared, though the expected colours carry one. The tolerance takes up blending's
// rounding: half of 255 may come back as 127 or 128.
bool near(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 3) {
    glm::ivec4 d = glm::abs(actual - expected);
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}
std::string str(glm::ivec4 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
}  // namespace

class UIRendererTest : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, but TearDown still runs, with renderer null;
    // resetting a null pointer does nothing.
    void SetUp() override {
        if (!gl.ready())
            GTEST_SKIP() << "no OpenGL here: " << gl.error();
        // Made here and not as a plain member, because it needs a context that is known to be
        // ready.
        renderer = std::make_unique<px::UIRenderer>();
        ASSERT_TRUE(renderer->ready());
        gl.clear({0, 0, 1, 1});  // blue stands for the 3-D picture under the UI
    }
    // The renderer has to go while gl still holds its context. The member order agrees: renderer
    // is declared last, so it is destroyed first.
    void TearDown() override { renderer.reset(); }
    // The list is built anew from the scene at each call, so changes made to elements just before
    // draw() are in the picture. No world frame is run.
    void draw() { renderer->draw(px::UIDrawList::build(scene.ui()), {0, 0, 540, 960}, {540, 960}); }
    px::UIImage* image(px::Object* o) { return o->getBehaviour<px::UIImage>(); }

    // The same size as the scene's default window, so canvas units halve into pixels here too.
    GlContext gl{540, 960};
    UiTestScene scene;
    std::unique_ptr<px::UIRenderer> renderer;
};

TEST_F(UIRendererTest, ImagesCoverTheirRectanglesOverThePicture) {
    // 540 x 960 canvas units cover pixels 0 to 269 across and 0 to 479 up, so (100, 100) is inside
    // and (400, 700) is not.
    image(scene.box("Red", {0, 0}, {540, 960}))->color = {1, 0, 0, 1};
    px::Object* faded = scene.box("Faded", {600, 0}, {200, 200});
    image(faded)->color = {1, 1, 1, 1};
    faded->addBehaviour<px::CanvasGroup>()->alpha = 0.5f;
    draw();
    EXPECT_TRUE(near(gl.pixel(100, 100), {255, 0, 0, 255})) << str(gl.pixel(100, 100));
    EXPECT_TRUE(near(gl.pixel(400, 700), {0, 0, 255, 255})) << str(gl.pixel(400, 700));
    // The faded box covers pixels 300 to 399 across and 0 to 99 up. White at half alpha over blue
    // gives 128, 128, 255.
    EXPECT_TRUE(near(gl.pixel(350, 50), {128, 128, 255, 255})) << str(gl.pixel(350, 50));
    // The edge sits on whole pixels: the last red column, then blue.
    EXPECT_TRUE(near(gl.pixel(269, 300), {255, 0, 0, 255}));
    EXPECT_TRUE(near(gl.pixel(270, 300), {0, 0, 255, 255}));
}

TEST_F(UIRendererTest, FilledImagesShowOnlyTheirShare) {
    px::Object* bar = scene.box("Bar", {0, 0}, {800, 100});
    image(bar)->fillMethod = "horizontal";
    image(bar)->setFillAmount(0.25f);  // 400 pixels wide: the first 100 show
    px::Object* pie = scene.box("Pie", {0, 400}, {400, 400});
    image(pie)->shape = "circle";
    image(pie)->fillMethod = "radial";
    image(pie)->setFillAmount(0.5f);  // clockwise from the top: the right half
    draw();
    EXPECT_TRUE(near(gl.pixel(90, 25), {255, 255, 255, 255})) << str(gl.pixel(90, 25));
    EXPECT_TRUE(near(gl.pixel(110, 25), {0, 0, 255, 255})) << str(gl.pixel(110, 25));
    // The pie fills pixels 0 to 199 across and 200 to 399 up, with its centre at (100, 300) and a
    // radius of 100. The point (195, 205) is 95 off both ways, about 134 from the centre, so it
    // lies outside the circle.
    EXPECT_TRUE(near(gl.pixel(150, 300), {255, 255, 255, 255})) << str(gl.pixel(150, 300));
    EXPECT_TRUE(near(gl.pixel(50, 300), {0, 0, 255, 255})) << str(gl.pixel(50, 300));
    EXPECT_TRUE(near(gl.pixel(195, 205), {0, 0, 255, 255}));  // the right half, off the circle
}

TEST_F(UIRendererTest, TextInkIsDrawnInItsColour) {
    px::Object* label = scene.box("Label", {0, 0}, {1080, 300});
    image(label)->color = {1, 1, 1, 1};
    auto* text = label->addBehaviour<px::Text>();
    text->text = "Загрузка...";
    text->fontSize = 120;
    text->color = {0, 0, 0, 1};
    draw();
    // Every second pixel of the 540 x 150 label is sampled each way, 20250 in all. The blue behind
    // the UI counts as neither dark nor white, since its blue is high and its red low.
    int dark = 0, white = 0;
    for (int y = 0; y < 150; y += 2)
        for (int x = 0; x < 540; x += 2) {
            glm::ivec4 p = gl.pixel(x, y);
            dark += p.r < 40 && p.b < 40;
            white += p.r > 250 && p.b > 250;
        }
    EXPECT_GT(dark, 300);    // glyphs
    EXPECT_GT(white, 5000);  // and the paper around them
    EXPECT_GE(renderer->textureCount(), 1u);
}

// The UI picture as quads: order, colours through groups and tints, sharp placement.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/WorldDrawList.h"
#include "platform/ui/WorldSprite.h"
#include "platform/ui/WorldText.h"

namespace {
// Reduces the quads to their objects' names in drawing order, so one comparison checks both the
// order and that nothing extra was drawn.
std::vector<std::string> namesOf(const std::vector<px::UIDrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items)
        out.push_back(item.object->name());
    return out;
}
}  // namespace

TEST(DrawList, DrawsCanvasesBySortOrderAndElementsInSiblingOrder) {
    UiTestScene scene;
    px::Object* overlay = scene.world.createObject("Overlay");
    // The overlay's box is made before the others, yet must come last: sortOrder decides between
    // canvases, not the order of creation.
    overlay->addBehaviour<px::Canvas>()->sortOrder = 5;
    scene.box("OnTop", {0, 0}, {10, 10}, overlay);
    px::Object* a = scene.box("A", {0, 0}, {100, 100});
    scene.box("AChild", {0, 0}, {10, 10}, a);
    scene.box("B", {0, 0}, {100, 100});
    // Index 0 puts B before A among the canvas's children, and what is drawn earlier lies
    // underneath. AChild still follows A directly, because a parent is drawn first and then its
    // children.
    scene.world.findRoot("Canvas")->findChild("B")->setSiblingIndex(0);  // B moves under A
    auto items = px::UIDrawList::build(scene.ui());
    EXPECT_EQ(namesOf(items), (std::vector<std::string>{"B", "A", "AChild", "OnTop"}));
}

TEST(DrawList, GroupAlphaAndTintMultiplyInvisibleThingsAreLeftOut) {
    UiTestScene scene;
    px::Object* panel = scene.box("Panel", {0, 0}, {500, 500});
    panel->addBehaviour<px::CanvasGroup>()->alpha = 0.5f;
    // Inner has a group but no rectangle of its own. Its alpha must still reach Icon, so the
    // groups multiply to 0.5 * 0.5 = 0.25.
    px::Object* inner = scene.world.createObject("Inner", panel);
    inner->addBehaviour<px::CanvasGroup>()->alpha = 0.5f;
    px::Object* icon = scene.box("Icon", {0, 0}, {50, 50}, inner);
    auto* image = icon->getBehaviour<px::UIImage>();
    image->color = {1, 0.5f, 0, 0.8f};
    image->setTint({0.5f, 1, 1, 1});
    // From here on come three elements that must yield no quad: one with zero alpha, one filled to
    // nothing and one with an empty text.
    scene.box("Clear", {0, 0}, {50, 50})->getBehaviour<px::UIImage>()->color.a = 0;
    px::Object* empty = scene.box("EmptyBar", {0, 0}, {50, 50});
    empty->getBehaviour<px::UIImage>()->fillMethod = "horizontal";
    empty->getBehaviour<px::UIImage>()->setFillAmount(0);
    px::Object* label = scene.box("Label", {0, 0}, {50, 50});
    // The box brings its own image, which would be drawn. With it off, only the empty Text could
    // add an item for Label.
    label->getBehaviour<px::UIImage>()->setEnabled(false);
    label->addBehaviour<px::Text>();  // no text yet

    auto items = px::UIDrawList::build(scene.ui());
    ASSERT_EQ(namesOf(items), (std::vector<std::string>{"Panel", "Icon"}));
    // Colour and tint multiply channel by channel: red 1 * 0.5 and green 0.5 * 1 both give 0.5.
    // Alpha is 0.8 * 1 from image and tint, times 0.25 from the two groups, so 0.2.
    EXPECT_FLOAT_EQ(items[1].color.r, 0.5f);
    EXPECT_FLOAT_EQ(items[1].color.g, 0.5f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.8f * 0.25f);
}

TEST(DrawList, QuadsSitOnWholePixelsAndShapesAreRenderedAtTheirSize) {
    UiTestScene scene;  // half a pixel per canvas unit
    // Odd numbers are chosen so that half scale lands between pixels: the lower-left corner falls
    // on (50.5, 100.5), the upper-right on (402, 322) / 2 = (201, 161).
    px::Object* o = scene.box("Badge", {101, 201}, {301, 121});
    auto* image = o->getBehaviour<px::UIImage>();
    image->shape = "roundedRect";
    image->cornerRadius = 30;
    auto items = px::UIDrawList::build(scene.ui());
    ASSERT_EQ(items.size(), 1u);
    const px::UIDrawItem& item = items[0];
    EXPECT_EQ(item.kind, px::UIDrawItem::Kind::Shape);
    EXPECT_EQ(item.corners[0], glm::vec2(std::round(50.5f), std::round(100.5f)));
    EXPECT_EQ(item.corners[2], glm::vec2(std::round(201.0f), std::round(161.0f)));
    // The mask's size comes from the scaled size, 150.5 x 60.5 rounded up to 151 x 61. It is not
    // the distance between the rounded corners, which is 201 - 51 = 150 by 161 - 101 = 60.
    EXPECT_EQ(item.maskSize, glm::ivec2(151, 61));
    EXPECT_FLOAT_EQ(item.radius, 15.0f);

    // A plain rectangle needs no mask; a turned one keeps its exact corners.
    image->shape = "rect";
    // The turn goes around the pivot in the lower-left corner, so corner 0 stays put. It must now
    // read 50.5; rounding to whole pixels would give 51 and fail the check below.
    o->setLocalEulerAngles({0, 0, 45});
    items = px::UIDrawList::build(scene.ui());
    EXPECT_EQ(items[0].kind, px::UIDrawItem::Kind::Solid);
    EXPECT_NEAR(items[0].corners[0].x, 50.5f, 1e-3f);
}

TEST(DrawList, TextsAreAlignedInTheirRectangleOneTexelAPixel) {
    UiTestScene scene;
    px::Object* o = scene.box("Label", {100, 100}, {800, 200});
    o->getBehaviour<px::UIImage>()->setEnabled(false);
    auto* text = o->addBehaviour<px::Text>();
    text->text = "Level 12";
    text->fontSize = 60;
    // At half scale the label's rectangle spans x 50 to 450 and y 50 to 150 in play pixels, which
    // is where the expected edges come from.
    const struct {
        const char* alignment;
        float left;   // expected x of the block's left edge, play pixels; negative: from the right
        bool bottom;  // block on the rectangle's lower edge
    } cases[] = {{"bottomLeft", 50, true}, {"right", -450, false}, {"topLeft", 50, false}};
    for (const auto& c : cases) {
        text->alignment = c.alignment;
        auto items = px::UIDrawList::build(scene.ui());
        ASSERT_EQ(items.size(), 1u);
        const px::UIDrawItem& item = items[0];
        glm::vec2 size = item.corners[2] - item.corners[0];
        // The quad must be exactly as large as the text's picture. Any difference would stretch
        // the glyphs and blur them.
        EXPECT_EQ(size, glm::vec2(item.text->size())) << c.alignment;
        if (c.left >= 0) {
            EXPECT_EQ(item.corners[0].x, c.left) << c.alignment;
        } else {
            // For right alignment the block's width depends on the font, so the right edge is
            // checked instead: -(-450) = 450.
            EXPECT_EQ(item.corners[2].x, -c.left) << c.alignment;
        }
        if (c.bottom) {
            EXPECT_EQ(item.corners[0].y, 50) << c.alignment;
        }
        if (std::string(c.alignment) == "topLeft") {
            EXPECT_EQ(item.corners[2].y, 150);
        }
    }
}

TEST(WorldDrawList, TextsAndSpritesStandInTheObjectsPlaneFarthestFirst) {
    UiTestScene scene;
    px::Object* sign = scene.world.createObject("Sign");
    sign->setPosition({0, 2, 5});
    auto* text = sign->addBehaviour<px::WorldText>();
    text->text = "Level 12";
    text->fontSize = 0.5f;
    text->resolution = 100;
    px::Object* marker = scene.world.createObject("Marker");
    marker->setPosition({0, 0, 20});
    // A quarter turn about Y points the object's X axis along negative Z. With the pivot at the
    // lower-left corner, the sprite's width of 2 runs from z = 20 to z = 18.
    marker->setEulerAngles({0, 90, 0});
    auto* sprite = marker->addBehaviour<px::WorldSprite>();
    sprite->size = {2, 1};
    sprite->pivot = {0, 0};
    scene.world.createObject("Hidden")->addBehaviour<px::WorldSprite>()->color.a = 0;

    // The eye is at the origin: Marker is 20 units away and Sign about 5.4, so Marker comes first
    // although it was created later. Hidden has zero alpha and is left out.
    auto items = px::WorldDrawList::build(scene.world, {0, 0, 0});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].object, marker);  // farther from the eye: drawn first
    // The sprite's lower-left corner at the object, its width along the turned X axis.
    EXPECT_NEAR(glm::distance(items[0].worldCorners[0], glm::vec3(0, 0, 20)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(items[0].worldCorners[1], glm::vec3(0, 0, 18)), 0, 1e-4f);
    // Size times resolution gives the mask: 2 * 128 = 256 by 1 * 128 = 128.
    EXPECT_EQ(items[0].maskSize, glm::ivec2(256, 128));  // resolution 128 by default
    // The text is centred on its object, sized by its picture at 100 pixels a unit.
    glm::vec2 size = glm::vec2(items[1].text->size()) / 100.0f;
    glm::vec3 centre = (items[1].worldCorners[0] + items[1].worldCorners[2]) / 2.0f;
    EXPECT_NEAR(glm::distance(centre, glm::vec3(0, 2, 5)), 0, 1e-4f);
    EXPECT_NEAR(items[1].worldCorners[2].x - items[1].worldCorners[0].x, size.x, 1e-4f);
    // A font size of 0.5 units at 100 pixels a unit makes 50 pixel glyphs.
    EXPECT_EQ(items[1].text->pixelSize(), 50);
}

/*
 * Turns the canvases into one flat list of quads. build goes through the canvases and appendCanvas
 * through the elements of one, handing active images and texts to appendImage and appendText.
 * Those two start from rectangles in canvas units, multiply by the canvas scale to get pixels, and
 * append nothing when the result would not show. No GL is used here: a shape is only described by
 * its kind and mask size, while a text brings its rendered block along.
 */
#include "platform/ui/UIDrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"

namespace px {
namespace {

// Only moved, not turned or scaled: such quads can be put on whole pixels.
bool axisAligned(const ElementLayout& layout) {
    // glm stores columns first, so m[0][1] and m[1][0] carry turn and shear, m[0][0] and m[1][1]
    // the scale. A half turn has zeros in the first pair but -1 in the second, so it fails too.
    // The move in m[2] is not tested.
    const glm::mat3& m = layout.toCanvas;
    return std::abs(m[0][1]) < 1e-6f && std::abs(m[1][0]) < 1e-6f &&
           std::abs(m[0][0] - 1) < 1e-6f && std::abs(m[1][1] - 1) < 1e-6f;
}

// The corners of a local rectangle in play-area pixels.
std::array<glm::vec2, 4> cornersOf(const ElementLayout& layout, const Rect& local, float scale,
                                   bool snap) {
    ElementLayout part{layout.toCanvas, local};
    std::array<glm::vec2, 4> c = part.canvasCorners();
    for (glm::vec2& p : c)
        p *= scale;
    if (snap) {
        // Two opposite corners are rounded and the others rebuilt from them, so the quad stays a
        // rectangle: x from 10.4 to 20.6 becomes 10 to 21.
        glm::vec2 lo = glm::round(c[0]), hi = glm::round(c[2]);
        c = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    }
    return c;
}

// The size on screen of a local rectangle, for rendering masks and texts at that size.
glm::vec2 pixelSize(const ElementLayout& layout, const Rect& local, float scale) {
    // The lengths of the two transformed axes are the scales along them, so a turned element gets
    // its own width and height, not those of its bounding box.
    glm::vec2 axisX(layout.toCanvas[0]), axisY(layout.toCanvas[1]);
    return local.size() * glm::vec2(glm::length(axisX), glm::length(axisY)) * scale;
}

glm::vec4 finalColor(const Graphic& g, float alpha) {
    glm::vec4 c = g.color * g.tint();
    c.a *= alpha;
    return glm::clamp(c, glm::vec4(0), glm::vec4(1));
}

void appendImage(const UIImage& image, const UIElement& e, float scale,
                 std::vector<UIDrawItem>& out) {
    UIDrawItem item;
    item.object = e.object;
    item.color = finalColor(image, e.alpha);
    item.fill = image.fillMethodKind();
    item.fillAmount = image.clampedFillAmount();
    if (item.color.a <= 0 || (item.fill != FillMethod::None && item.fillAmount <= 0))
        return;
    item.fillOrigin = image.fillOrigin;
    item.fillClockwise = image.fillClockwise;
    item.shape = image.shapeKind();
    item.corners = cornersOf(e.layout, e.layout.rect, scale, axisAligned(e.layout));
    glm::vec2 size = pixelSize(e.layout, e.layout.rect, scale);
    // Such a side would round to 0, and the clamp below would raise it to a whole pixel.
    if (size.x < 0.5f || size.y < 0.5f)
        return;
    item.maskSize =
        glm::clamp(glm::ivec2(glm::round(size)), glm::ivec2(1), glm::ivec2(ShapeMask::kMaxSide));
    item.radius = std::max(0.0f, image.cornerRadius * scale);
    item.thickness = std::max(0.0f, image.thickness * scale);
    bool plain = item.shape == ShapeKind::Rect ||
                 (item.shape == ShapeKind::RoundedRect && item.radius < 0.5f);
    item.kind = plain ? UIDrawItem::Kind::Solid : UIDrawItem::Kind::Shape;
    out.push_back(std::move(item));
}

void appendText(const Text& text, const UIElement& e, float scale, std::vector<UIDrawItem>& out) {
    glm::vec4 color = finalColor(text, e.alpha);
    if (color.a <= 0 || text.text.empty())
        return;
    // The 0.01 absorbs float error before the floor: a width of 199.9999 gives 200, not 199, which
    // could wrap a line that fits.
    glm::ivec2 box = glm::ivec2(glm::floor(e.layout.rect.size() * scale + 0.01f));
    auto block = text.block(box, scale);
    if (!block || block->bitmap().empty())
        return;
    // The block's place in the rectangle, in canvas units.
    glm::vec2 blockSize = glm::vec2(block->size()) / scale;
    // The free space is shared out by the factors: a block 120 wide in a rectangle of 200 starts
    // 40 from the left at factor 0.5. A block larger than the rectangle gives a negative
    // difference and sticks out.
    glm::vec2 lower =
        e.layout.rect.min + (e.layout.rect.size() - blockSize) * text.alignmentFactors();
    Rect local{lower, lower + blockSize};
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Text;
    item.object = e.object;
    item.color = color;
    // Snapping is off because rounding both corners could change the size by a pixel.
    item.corners = cornersOf(e.layout, local, scale, false);
    if (axisAligned(e.layout)) {
        // Whole pixels and exactly the picture's size: one texel a pixel.
        glm::vec2 lo = glm::round(item.corners[0]);
        glm::vec2 hi = lo + glm::vec2(block->size());
        item.corners = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    }
    item.text = std::move(block);
    out.push_back(std::move(item));
}
}  // namespace

void UIDrawList::appendCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out) {
    float scale = canvas.scale();
    CanvasTraversal::visit(canvas, [&](const UIElement& e) {
        if (!e.hasRect || e.alpha <= 0)
            return;
        for (const auto& b : e.object->behaviours()) {
            if (!b->isActiveAndEnabled())
                continue;
            if (auto* image = dynamic_cast<const UIImage*>(b.get()))
                appendImage(*image, e, scale, out);
            else if (auto* text = dynamic_cast<const Text*>(b.get()))
                appendText(*text, e, scale, out);
        }
    });
}

std::vector<UIDrawItem> UIDrawList::build(const UISystem& ui) {
    std::vector<UIDrawItem> out;
    for (const Canvas* canvas : ui.canvasesInDrawOrder())
        appendCanvas(*canvas, out);
    return out;
}

}  // namespace px

/*
 * Gathers the enabled sprites and texts of a world into draw items with world-space corners, then
 * sorts them by distance from the eye. The two append functions leave out what could not be seen,
 * such as a clear colour or an empty text, and share cornersOf to place a quad around its pivot.
 */
#include "platform/ui/WorldDrawList.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/WorldSprite.h"
#include "platform/ui/WorldText.h"

namespace px {
namespace {

// Corners run lower left, lower right, upper right, upper left in the object's plane. Size (2, 1)
// with pivot (0.5, 0.5) gives lo (-1, -0.5) and hi (1, 0.5). centre relies on 0 and 2 being
// opposite.
std::array<glm::vec3, 4> cornersOf(const Object& o, const glm::vec2& size, const glm::vec2& pivot) {
    glm::vec2 lo = -pivot * size, hi = (glm::vec2(1.0f) - pivot) * size;
    return {o.transformPoint({lo.x, lo.y, 0}), o.transformPoint({hi.x, lo.y, 0}),
            o.transformPoint({hi.x, hi.y, 0}), o.transformPoint({lo.x, hi.y, 0})};
}

void appendText(const WorldText& text, std::vector<UIDrawItem>& out) {
    if (text.color.a <= 0 || text.text.empty())
        return;
    auto block = text.block();
    if (!block || block->bitmap().empty())
        return;
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Text;
    item.object = text.object();
    item.color = glm::clamp(text.color, glm::vec4(0), glm::vec4(1));
    // worldSize asks for the block again and gets the cached one, so the quad fits the picture
    // held in block.
    item.worldCorners = cornersOf(*text.object(), text.worldSize(), text.pivot);
    item.text = std::move(block);
    out.push_back(std::move(item));
}

void appendSprite(const WorldSprite& sprite, std::vector<UIDrawItem>& out) {
    // The fill test is written as a negation so that a NaN amount is left out too.
    if (sprite.color.a <= 0 || sprite.size.x <= 0 || sprite.size.y <= 0 ||
        !(sprite.fillAmount > 0.0f))
        return;
    float resolution = sprite.usableResolution();
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Shape;
    item.object = sprite.object();
    item.color = glm::clamp(sprite.color, glm::vec4(0), glm::vec4(1));
    item.shape = sprite.shapeKind();
    // World units become texture pixels here: size (1, 0.5) at resolution 128 gives a mask of 128
    // by 64. The lower bound keeps a tiny sprite at one pixel a side.
    item.maskSize = glm::clamp(glm::ivec2(glm::round(sprite.size * resolution)), glm::ivec2(1),
                               glm::ivec2(ShapeMask::kMaxSide));
    item.radius = std::max(0.0f, sprite.cornerRadius * resolution);
    item.thickness = std::max(0.0f, sprite.thickness * resolution);
    // Unknown shape names land here as well, since shapeKind turns them into Rect.
    if (item.shape == ShapeKind::Rect)
        item.kind = UIDrawItem::Kind::Solid;
    item.worldCorners = cornersOf(*sprite.object(), sprite.size, sprite.pivot);
    if (sprite.fillAmount < 1.0f) {
        item.fill = FillMethod::Horizontal;
        item.fillAmount = sprite.fillAmount;
        item.fillOrigin = 0;
    }
    out.push_back(std::move(item));
}

glm::vec3 centre(const UIDrawItem& item) {
    return (item.worldCorners[0] + item.worldCorners[2]) / 2.0f;
}
}  // namespace

std::vector<UIDrawItem> WorldDrawList::build(World& world, const glm::vec3& eye) {
    std::vector<UIDrawItem> out;
    for (WorldSprite* sprite : world.findAll<WorldSprite>())
        if (sprite->isActiveAndEnabled())
            appendSprite(*sprite, out);
    for (WorldText* text : world.findAll<WorldText>())
        if (text->isActiveAndEnabled())
            appendText(*text, out);
    // Stable, so quads equally far away stay in the order gathered, with sprites before texts: a
    // label at its sprite's centre is drawn after it.
    std::stable_sort(out.begin(), out.end(), [&eye](const UIDrawItem& a, const UIDrawItem& b) {
        return glm::distance(centre(a), eye) > glm::distance(centre(b), eye);
    });
    return out;
}

}  // namespace px

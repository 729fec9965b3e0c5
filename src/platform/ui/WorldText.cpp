/*
 * Renders the text into a cached block of texture pixels and measures it in world units. block and
 * worldSize use the same resolution, so a higher one sharpens the picture without being meant to
 * resize it.
 */
#include "platform/ui/WorldText.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextBlock.h"

namespace px {

PX_REGISTER(WorldText) {
    PX_FIELD(text);
    PX_FIELD(font);
    PX_FIELD(fontSize);
    PX_FIELD(resolution);
    PX_FIELD(color);
    PX_FIELD(pivot);
}

namespace {
// Texture pixels stay within what a GPU takes for a line of text.
constexpr float kMinResolution = 8.0f, kMaxResolution = 1024.0f;
constexpr int kMaxPixelSize = 512;
}  // namespace

float WorldText::usableResolution() const {
    return resolution > 0 ? std::clamp(resolution, kMinResolution, kMaxResolution) : 128.0f;
}

std::shared_ptr<const TextBlock> WorldText::block() const {
    TextStyle style;
    style.text = text;
    style.font = font;
    float pixels = fontSize > 0 ? fontSize * usableResolution() : 0.0f;
    // A fontSize of 0.5 at resolution 128 gives 64 pixels; a size of zero or less ends as 1.
    style.pixelSize = std::clamp(int(std::lround(pixels)), 1, kMaxPixelSize);
    style.wrap = false;
    style.alignX = std::clamp(pivot.x, 0.0f, 1.0f);
    if (cache_ && cache_->style == style)
        return cache_->block;
    auto made = std::make_shared<Cache>();
    made->style = style;
    made->block = TextBlock::make(style, {0, 0});
    // The cache is replaced, not changed in place, so whoever shares the old one keeps a matching
    // style and block.
    cache_ = made;
    return made->block;
}

glm::vec2 WorldText::worldSize() const {
    auto b = block();
    return b ? glm::vec2(b->size()) / usableResolution() : glm::vec2(0);
}

}  // namespace px

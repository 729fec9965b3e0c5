/*
 * Turns a text element's fields into a laid-out block of pixels. block converts the canvas-unit
 * sizes through style, then either returns the cached block or has TextBlock make a new one.
 * Changes to the fields need no notice, because the whole style is compared on each call.
 */
#include "platform/ui/Text.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/TextBlock.h"

namespace px {

PX_REGISTER(Text) {
    PX_FIELD(text);
    PX_FIELD(font);
    PX_FIELD(fontSize);
    PX_FIELD(alignment);
    PX_FIELD(bestFit);
    PX_FIELD(bestFitMinSize);
    PX_FIELD(bestFitMaxSize);
    PX_FIELD(lineSpacing);
    PX_FIELD(wrap);
}

namespace {
constexpr std::array<std::pair<const char*, glm::vec2>, 9> kAlignments = {{
    {"topLeft", {0, 1}},
    {"top", {0.5f, 1}},
    {"topRight", {1, 1}},
    {"left", {0, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"bottomLeft", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottomRight", {1, 0}},
}};

// Leaves out untouched for an unknown name; alignmentFactors relies on this to keep its centred
// default.
bool alignmentFromName(const std::string& name, glm::vec2& out) {
    for (auto& [text, factors] : kAlignments)
        if (name == text) {
            out = factors;
            return true;
        }
    return false;
}

// Never below one pixel, however small the scale: 40 units at 1.5 give 60, and 1 unit at 0.2 gives
// 1.
int toPixels(int canvasSize, float scale) {
    return std::max(1, int(std::lround(canvasSize * scale)));
}
}  // namespace

glm::vec2 Text::alignmentFactors() const {
    glm::vec2 factors(0.5f);
    alignmentFromName(alignment, factors);
    return factors;
}

TextStyle Text::style(float scale) const {
    TextStyle s;
    s.text = text;
    s.font = font;
    s.pixelSize = toPixels(fontSize, scale);
    s.bestFit = bestFit;
    s.minPixelSize = toPixels(bestFitMinSize, scale);
    s.maxPixelSize = toPixels(bestFitMaxSize, scale);
    s.lineSpacing = lineSpacing > 0 ? lineSpacing : 1.0f;
    s.wrap = wrap;
    // Only the horizontal factor enters the style, since it places lines against each other. A
    // change from "top" to "bottom" therefore keeps the cached block.
    s.alignX = alignmentFactors().x;
    return s;
}

std::shared_ptr<const TextBlock> Text::block(const glm::ivec2& boxPixels, float scale) const {
    TextStyle wanted = style(scale);
    // The box only matters when it decides line breaks or the size.
    glm::ivec2 box = (wanted.wrap || wanted.bestFit) ? boxPixels : glm::ivec2(0);
    if (cache_ && cache_->style == wanted && cache_->box == box)
        return cache_->block;
    // A new cache entry replaces the old one, so callers still holding the earlier block keep it
    // intact.
    auto made = std::make_shared<Cache>();
    made->style = std::move(wanted);
    made->box = box;
    made->block = TextBlock::make(made->style, boxPixels);
    cache_ = made;
    return made->block;
}

void Text::awake() {
    glm::vec2 unused;
    if (!alignmentFromName(alignment, unused))
        logWarning("Text", "awake", "object", object()->name(), "unknownAlignment", alignment);
}

}  // namespace px

#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/AlphaBitmap.h"
#include "platform/ui/TextStyle.h"

namespace px {

class Font;

// A text laid out in lines and rendered as one coverage picture: explicit line breaks ("\n")
// are kept, and with wrapping on, lines break between words to fit the box width (a word
// longer than a line breaks between letters). The picture holds every line in full height, so
// no glyph is cut; a text taller than its box overflows it.
class TextBlock {
public:
    struct Line {
        std::string text;
        int width = 0;
    };

    // Lays out and renders the style for a box of that many pixels. A missing font falls back
    // to the default one; with no font at all the block is empty.
    static std::shared_ptr<const TextBlock> make(const TextStyle& style, const glm::ivec2& box);
    // Lines only, for one font (measuring, fitting).
    static std::vector<Line> breakLines(const Font& font, const std::string& text, int wrapWidth);

    const std::vector<Line>& lines() const { return lines_; }
    int pixelSize() const { return pixelSize_; }
    // The block's size in pixels (the widest line; all lines high).
    glm::ivec2 size() const { return {bitmap_.width, bitmap_.height}; }
    const AlphaBitmap& bitmap() const { return bitmap_; }
    // Unique in the process: a GPU copy of the picture can be kept by it.
    uint64_t serial() const { return serial_; }

private:
    static int blockHeight(const Font& font, size_t lineCount, float lineSpacing);
    static bool fits(const Font& font, const TextStyle& style, const glm::ivec2& box);
    void render(const Font& font, const TextStyle& style);

    std::vector<Line> lines_;
    int pixelSize_ = 0;
    int lineStep_ = 0;
    AlphaBitmap bitmap_;
    uint64_t serial_ = 0;
};

}  // namespace px

/*
 * Breaks text into lines, chooses a font size and draws the lines into one alpha bitmap. make is
 * the way in: with bestFit it searches for the size by trial layouts through fits, then breaks the
 * text once more at the final size and renders it. Measuring and drawing must use the same line
 * step and breaking rules, or a text that was found to fit would be drawn at another size.
 */
#include "platform/ui/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"

namespace px {
namespace {

// The byte length of the UTF-8 sequence that starts with lead (a stray byte counts as one).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

std::vector<std::string> codepoints(const std::string& word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size();) {
        // The limit to the remaining bytes keeps a sequence cut short at the end of the word from
        // counting past it.
        size_t n = std::min(sequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
        out.push_back(word.substr(i, n));
        i += n;
    }
    return out;
}

// Gives at least one part and keeps empty ones: "a\n\nb" split at "\n" is "a", "" and "b", so
// blank lines survive.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// Greedy breaking of one paragraph; every step takes at least one letter, so it always ends.
void wrapParagraph(const Font& font, const std::string& paragraph, int width,
                   std::vector<TextBlock::Line>& out) {
    std::string current;
    auto flush = [&] {
        out.push_back({current, font.measure(current)});
        current.clear();
    };
    for (const std::string& word : split(paragraph, ' ')) {
        // Empty words come from repeated, leading or trailing spaces; skipping them leaves single
        // spaces between words.
        if (word.empty())
            continue;
        std::string candidate = current.empty() ? word : current + " " + word;
        if (font.measure(candidate) <= width) {
            current = std::move(candidate);
            continue;
        }
        if (!current.empty())
            flush();
        if (font.measure(word) <= width) {
            current = word;
            continue;
        }
        // A word too wide for a line is broken between letters. With letters one unit wide and
        // width 3, "ab cdef" becomes "ab", "cde" and "f", and the "f" stays in current so that the
        // next word may join it.
        for (const std::string& letter : codepoints(word)) {
            if (!current.empty() && font.measure(current + letter) > width)
                flush();
            current += letter;
        }
    }
    // Writes the last line, and also the one empty line that a blank paragraph takes up.
    flush();
}

uint64_t nextSerial() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

std::vector<TextBlock::Line> TextBlock::breakLines(const Font& font, const std::string& text,
                                                   int wrapWidth) {
    std::vector<Line> lines;
    // An empty text has no lines and so no height, while a lone "\n" gives two blank lines.
    if (text.empty())
        return lines;
    for (std::string paragraph : split(text, '\n')) {
        std::erase(paragraph, '\r');
        if (wrapWidth > 0) {
            wrapParagraph(font, paragraph, wrapWidth, lines);
        } else {
            lines.push_back({paragraph, font.measure(paragraph)});
        }
    }
    return lines;
}

int TextBlock::blockHeight(const Font& font, size_t lineCount, float lineSpacing) {
    if (lineCount == 0)
        return 0;
    int step = std::max(1, int(std::lround(font.lineSkip() * lineSpacing)));
    // The last line counts with the font's height, not the step: 3 lines with step 24 and height
    // 20 take 2 * 24 + 20 = 68.
    return int(lineCount - 1) * step + font.height();
}

bool TextBlock::fits(const Font& font, const TextStyle& style, const glm::ivec2& box) {
    auto lines = breakLines(font, style.text, style.wrap ? box.x : 0);
    // Needed with wrapping too, since a single letter wider than the box still gets a line of its
    // own.
    for (const Line& line : lines)
        if (line.width > box.x)
            return false;
    return blockHeight(font, lines.size(), style.lineSpacing) <= box.y;
}

std::shared_ptr<const TextBlock> TextBlock::make(const TextStyle& style, const glm::ivec2& box) {
    FontLibrary& fonts = FontLibrary::get();
    int size = std::max(1, style.pixelSize);
    if (style.bestFit) {
        int lo = std::max(1, std::min(style.minPixelSize, style.maxPixelSize));
        int hi = std::max(lo, std::max(style.minPixelSize, style.maxPixelSize));
        // The smallest size stands when nothing fits. The search relies on larger sizes not
        // fitting once a smaller one fails; from 10 to 40 it tries 25 first, then 33 if that fits
        // or 17 if not.
        size = lo;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            Font* f = fonts.fontOrDefault(style.font, mid);
            if (f && fits(*f, style, box)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    auto block = std::make_shared<TextBlock>();
    block->serial_ = nextSerial();
    Font* font = fonts.fontOrDefault(style.font, size);
    // Without a font the block keeps its serial number but has no lines and no picture.
    if (!font)
        return block;
    block->pixelSize_ = size;
    block->lines_ = breakLines(*font, style.text, style.wrap ? box.x : 0);
    block->render(*font, style);
    return block;
}

void TextBlock::render(const Font& font, const TextStyle& style) {
    // Must stay the same formula as in blockHeight, which sets the height that these steps fill.
    lineStep_ = std::max(1, int(std::lround(font.lineSkip() * style.lineSpacing)));
    std::vector<AlphaBitmap> pictures;
    int width = 0;
    for (const Line& line : lines_) {
        pictures.push_back(font.render(line.text));
        // A drawn line may be wider than its measured width, so the larger of the two makes room
        // for it.
        width = std::max({width, line.width, pictures.back().width});
    }
    int height = blockHeight(font, lines_.size(), style.lineSpacing);
    if (width <= 0 || height <= 0)
        return;
    bitmap_.width = width;
    bitmap_.height = height;
    bitmap_.pixels.assign(size_t(width) * size_t(height), 0);
    float alignX = std::clamp(style.alignX, 0.0f, 1.0f);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const AlphaBitmap& line = pictures[i];
        int x0 = int(std::lround((width - line.width) * alignX));
        // Rows count upwards, so the first line is highest: with height 68, step 24 and font
        // height 20, the lines start at 48, 24 and 0.
        int y0 = height - int(i) * lineStep_ - font.height();  // lower edge of the line
        for (int y = 0; y < line.height; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= height)
                continue;
            for (int x = 0; x < line.width; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= width)
                    continue;
                uint8_t& dst = bitmap_.pixels[size_t(ty) * size_t(width) + size_t(tx)];
                // With tight spacing neighbouring lines overlap; taking the larger value keeps one
                // line's empty pixels from erasing the other's letters.
                dst = std::max(dst, line.at(x, y));
            }
        }
    }
}

}  // namespace px

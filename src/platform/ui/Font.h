#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/AlphaBitmap.h"

namespace px {

// A TrueType font opened at one pixel size (SDL2_ttf underneath, kept out of this header).
// Texts are UTF-8; Latin and Cyrillic come from the same font.
class Font {
public:
    // Null when the file cannot be read as a font.
    static std::unique_ptr<Font> open(const std::filesystem::path& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return pixelSize_; }
    // Distance between the baselines of two lines.
    int lineSkip() const;
    // Ascent plus descent: the height of one rendered line.
    int height() const;
    // Advance width of a line of text in pixels (kerning included).
    int measure(const std::string& utf8) const;
    // One line of text as coverage, height() pixels high, rows from the bottom up. Empty for an
    // empty line.
    AlphaBitmap render(const std::string& utf8) const;

private:
    struct Handle;
    Font(std::unique_ptr<Handle> handle, int pixelSize);
    std::unique_ptr<Handle> handle_;
    int pixelSize_;
};

}  // namespace px

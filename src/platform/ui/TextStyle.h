#pragma once
#include <string>

namespace px {

// What decides how a text is laid out, in pixels of the picture it is drawn into.
struct TextStyle {
    std::string text;
    std::string font = "DejaVuSans";
    int pixelSize = 20;
    // Best fit: the largest size from minPixelSize to maxPixelSize at which the text fits its
    // box (the smallest when none does); pixelSize is then unused.
    bool bestFit = false;
    int minPixelSize = 5;
    int maxPixelSize = 20;
    float lineSpacing = 1.0f;
    bool wrap = true;     // break lines between words (and inside words too long for a line)
    float alignX = 0.5f;  // lines inside the block: 0 left, 0.5 centred, 1 right
    bool operator==(const TextStyle&) const = default;
};

}  // namespace px

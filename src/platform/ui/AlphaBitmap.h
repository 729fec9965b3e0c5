#pragma once
#include <cstdint>
#include <vector>

namespace px {

// A coverage picture, one byte a pixel (0 empty, 255 full), rows from the bottom up, as GL
// textures read them.
struct AlphaBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

}  // namespace px

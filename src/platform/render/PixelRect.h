#pragma once

namespace px {

// A rectangle of whole pixels with its origin at the bottom left, as GL viewports are given.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace px

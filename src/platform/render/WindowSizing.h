#pragma once
#include <glm/vec2.hpp>

namespace px {

// The size of the window when it opens.
class WindowSizing {
public:
    static constexpr glm::ivec2 kDefaultSize{540, 960};
    // Room kept for the title bar and the frame the desktop draws around the window.
    static constexpr int kDecorationAllowance = 48;

    // The default size shrunk, keeping its shape, until it fits the usable part of the screen
    // (the desktop without its panels). An unknown screen (zero size) leaves it as it is; it
    // never grows and never goes below a tenth of the default.
    static glm::ivec2 fitToScreen(glm::ivec2 wanted, glm::ivec2 usableScreen);
};

}  // namespace px

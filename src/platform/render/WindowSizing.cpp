/*
 * Shrinks the wanted window size by a single scale for both sides, which keeps its shape.
 */
#include "platform/render/WindowSizing.h"

#include <algorithm>
#include <cmath>

namespace px {

glm::ivec2 WindowSizing::fitToScreen(glm::ivec2 wanted, glm::ivec2 usableScreen) {
    if (wanted.x <= 0 || wanted.y <= 0)
        wanted = kDefaultSize;
    if (usableScreen.x <= 0 || usableScreen.y <= 0)
        return wanted;
    int roomHeight = std::max(1, usableScreen.y - kDecorationAllowance);
    // On a 1366x768 screen the room is 720 high, so 540x960 is scaled by 0.75 to 405x720.
    double scale =
        std::min({1.0, double(usableScreen.x) / wanted.x, double(roomHeight) / wanted.y});
    scale = std::max(scale, 0.1);
    return {int(std::lround(wanted.x * scale)), int(std::lround(wanted.y * scale))};
}

}  // namespace px

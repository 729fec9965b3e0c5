#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "platform/ui/AlphaBitmap.h"

namespace px {

// Procedural shapes, so the game's UI needs no bitmap art: plain and rounded rectangles,
// ellipses and rings that fill their rectangle, and symbols (star, arrow, icons) drawn in the
// largest square centred in it. Each is a signed distance in pixels, so edges are smooth at any
// size and the picture is rendered at the size it is shown.
enum class ShapeKind {
    Rect,
    RoundedRect,
    Circle,
    Ring,
    Star,
    Arrow,
    Play,
    Pause,
    Restart,
    Home,
    Close,
    Check,
    Lock,
    Sound,
    Mute,
    Menu,
};

class ShapeMask {
public:
    // Names as scene data writes them: "rect", "roundedRect", "circle", "ring", "star", "arrow",
    // "play", "pause", "restart", "home", "close", "check", "lock", "sound", "mute", "menu".
    static bool fromName(const std::string& name, ShapeKind& out);
    static const char* name(ShapeKind kind);

    // The largest picture rendered, per side: bigger elements are drawn stretched.
    static constexpr int kMaxSide = 2048;

    // Signed distance (pixels, negative inside) of a point in a picture of size pixels (origin
    // at the lower-left corner). radius rounds the corners of a rounded rectangle; thickness is
    // the width of a ring.
    static float distance(ShapeKind kind, const glm::vec2& point, const glm::vec2& size,
                          float radius, float thickness);
    // Coverage of the pixel around point: 1 inside, 0 outside, smooth over one pixel.
    static float coverage(ShapeKind kind, const glm::vec2& point, const glm::vec2& size,
                          float radius, float thickness);
    // The whole picture (each side clamped to 1..kMaxSide).
    static AlphaBitmap render(ShapeKind kind, int width, int height, float radius, float thickness);
};

}  // namespace px

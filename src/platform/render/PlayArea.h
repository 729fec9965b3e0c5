#pragma once
#include <glm/vec2.hpp>

#include "platform/render/PixelRect.h"

namespace px {

// The portrait 9:16 play area inside the window: the largest 9:16 rectangle of the drawable,
// centred, with bars on the other two sides (letterbox). It also maps pointer positions from
// window coordinates (origin top left, as the window reports them and the input records them)
// to play-area pixels (origin bottom left, drawable pixels) and to the 1080x1920 reference
// canvas the UI is laid out on.
//
// Window coordinates and drawable pixels differ on high-DPI screens: a 540x960 window may have
// a 1080x1920 drawable. A window or drawable of zero size (a minimised window) gives an empty
// area, and every mapping then gives the origin rather than dividing by zero.
class PlayArea {
public:
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // The default window: 540x960, no high-DPI scaling, no bars.
    PlayArea() : PlayArea({540, 960}, {540, 960}) {}
    PlayArea(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    glm::ivec2 windowSize() const { return window_; }
    glm::ivec2 drawableSize() const { return drawable_; }
    // The play area in drawable pixels, origin bottom left.
    const PixelRect& viewport() const { return viewport_; }
    bool empty() const { return viewport_.empty(); }

    // A window position in drawable pixels, origin bottom left.
    glm::vec2 toDrawable(glm::vec2 windowPos) const;
    // A window position in play-area pixels (origin at the area's bottom left); outside the
    // area (on a bar) the result lies outside [0, size).
    glm::vec2 toPlayArea(glm::vec2 windowPos) const;
    // A window position on the 1080x1920 reference canvas, origin bottom left.
    glm::vec2 toReference(glm::vec2 windowPos) const;
    // Whether the window pixel at windowPos (counted from the top left) belongs to the area.
    bool contains(glm::vec2 windowPos) const;
    // Play-area pixels per reference pixel (0.5 for a 540x960 area).
    float referenceScale() const;

    // The area of the open window (the default when none is open, as in headless runs).
    static const PlayArea& current();
    static void setCurrent(const PlayArea& area);

private:
    glm::ivec2 window_;
    glm::ivec2 drawable_;
    PixelRect viewport_;
};

}  // namespace px

#include "platform/render/PlayArea.h"

#include <algorithm>
#include <cmath>

namespace px {
namespace {
PlayArea& currentArea() {
    static PlayArea area;
    return area;
}

// The largest 9:16 rectangle of whole pixels inside the drawable, centred.
PixelRect letterbox(glm::ivec2 drawable) {
    if (drawable.x <= 0 || drawable.y <= 0)
        return {};
    PixelRect r;
    if (int64_t(drawable.x) * PlayArea::kAspectHeight >
        int64_t(drawable.y) * PlayArea::kAspectWidth) {
        // Wider than 9:16: bars on the left and right.
        r.height = drawable.y;
        r.width =
            int(std::lround(double(drawable.y) * PlayArea::kAspectWidth / PlayArea::kAspectHeight));
    } else {
        // Taller (or exactly 9:16): bars above and below, if any.
        r.width = drawable.x;
        r.height =
            std::min(drawable.y, int(std::lround(double(drawable.x) * PlayArea::kAspectHeight /
                                                 PlayArea::kAspectWidth)));
    }
    r.x = (drawable.x - r.width) / 2;
    r.y = (drawable.y - r.height) / 2;
    return r;
}
}  // namespace

PlayArea::PlayArea(glm::ivec2 windowSize, glm::ivec2 drawableSize)
    : window_(windowSize), drawable_(drawableSize), viewport_(letterbox(drawableSize)) {}

glm::vec2 PlayArea::toDrawable(glm::vec2 windowPos) const {
    if (window_.x <= 0 || window_.y <= 0)
        return glm::vec2(0.0f);
    glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
    return {windowPos.x * scale.x, float(drawable_.y) - windowPos.y * scale.y};
}

glm::vec2 PlayArea::toPlayArea(glm::vec2 windowPos) const {
    if (empty())
        return glm::vec2(0.0f);
    return toDrawable(windowPos) - glm::vec2(viewport_.x, viewport_.y);
}

glm::vec2 PlayArea::toReference(glm::vec2 windowPos) const {
    if (empty())
        return glm::vec2(0.0f);
    return toPlayArea(windowPos) / referenceScale();
}

bool PlayArea::contains(glm::vec2 windowPos) const {
    if (empty())
        return false;
    // In pixels counted from the top left, as the window counts them: the area's first
    // column and row are in, the ones just past its width and height are out.
    glm::vec2 d = toDrawable(windowPos);
    float fromTop = float(drawable_.y) - d.y;
    float areaTop = float(drawable_.y - viewport_.y - viewport_.height);
    return d.x >= float(viewport_.x) && d.x < float(viewport_.x + viewport_.width) &&
           fromTop >= areaTop && fromTop < areaTop + float(viewport_.height);
}

float PlayArea::referenceScale() const {
    return empty() ? 0.0f : float(viewport_.width) / kReferenceWidth;
}

const PlayArea& PlayArea::current() {
    return currentArea();
}

void PlayArea::setCurrent(const PlayArea& area) {
    currentArea() = area;
}

}  // namespace px

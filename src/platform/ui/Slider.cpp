/*
 * Shows a value by moving the anchors of the fill and handle elements, once at start and again in
 * every lateUpdate.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace px {

PX_REGISTER(Slider) {
    PX_FIELD(minValue);
    PX_FIELD(maxValue);
    PX_FIELD(value);
    PX_FIELD(fillRect);
    PX_FIELD(handleRect);
    PX_OP(setValue);
}

void Slider::setValue(float v) {
    value = v;
    applyValue();
}

float Slider::normalizedValue() const {
    float range = maxValue - minValue;
    // Written as a negation so that a NaN range also gives 0. A reversed range works: from 10 to
    // 0, the value 2.5 gives 0.75.
    if (!(std::abs(range) > 1e-9f))
        return 0.0f;
    float t = (value - minValue) / range;
    return t > 0 ? std::min(t, 1.0f) : 0.0f;  // NaN reads as 0
}

void Slider::start() {
    applyValue();
}

// Tweens and animation may change the value directly: follow it every frame.
void Slider::lateUpdate() {
    applyValue();
}

void Slider::applyValue() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {t, 1.0f};
    }
    if (RectTransform* handle = handleRect.get()) {
        // Only x follows the value; the handle keeps the vertical anchors set for it.
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

}  // namespace px

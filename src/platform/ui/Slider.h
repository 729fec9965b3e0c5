#pragma once
#include "platform/scene/Handle.h"
#include "platform/ui/RectTransform.h"

namespace px {

// A slider that shows a value (the player does not drag it): the fill element stretches from
// the left edge to the value's place and the handle element sits there. The fill and the
// handle are RectTransforms inside the slider's rectangle, set from scene data.
class Slider : public Behaviour {
    PX_BEHAVIOUR(Slider, Behaviour)
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    void setValue(float v);
    // Where the value lies between min and max, 0 to 1 (0 when the range is empty).
    float normalizedValue() const;

    void start() override;
    void lateUpdate() override;

private:
    void applyValue();
};

}  // namespace px

#pragma once
#include <string>

#include "platform/ui/FillMethod.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ShapeMask.h"

namespace px {

// A UI image ("Image" in scene data; named apart from the renderer's pictures in C++): a procedural
// shape in the element's rectangle, coloured, optionally filled only partly (a progress bar or a
// round timer). Scene data names the shape ("roundedRect", "circle", "star", ...) and the fill
// method ("none", "horizontal", "radial").
class UIImage : public Graphic {
    PX_BEHAVIOUR(UIImage, Graphic)
public:
    std::string shape = "rect";
    float cornerRadius = 24.0f;  // canvas units, for "roundedRect"
    float thickness = 16.0f;     // canvas units, for "ring"
    std::string fillMethod = "none";
    float fillAmount = 1.0f;  // 0 to 1
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Unknown names read as a plain rectangle and no fill (awake reports them once).
    ShapeKind shapeKind() const;
    FillMethod fillMethodKind() const;
    // Clamped to 0..1; a value that is not a number counts as 0.
    void setFillAmount(float amount);
    float clampedFillAmount() const;

    void awake() override;
};

}  // namespace px

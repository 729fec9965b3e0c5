/*
 * Registers the image's fields for scene data and turns its shape and fill strings into enums. The
 * strings remain the stored form: shapeKind and fillMethodKind parse them at each call, so a
 * changed string counts from the next call on. awake parses them only to log names it does not
 * know.
 */
#include "platform/ui/UIImage.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

namespace px {

// Scene data calls it "Image", as a UI image is called everywhere; only the C++ name differs
// from the renderer's picture class px::Image.
static void describeUIImage(ClassBuilder<UIImage>& r) {
    PX_FIELD(shape);
    PX_FIELD(cornerRadius);
    PX_FIELD(thickness);
    PX_FIELD(fillMethod);
    PX_FIELD(fillAmount);
    PX_FIELD(fillOrigin);
    PX_FIELD(fillClockwise);
}

const TypeInfo* UIImage::staticType() {
    static const TypeInfo* type =
        registerClass<UIImage>("Image", Graphic::staticType(), &describeUIImage);
    return type;
}
// Registers the class during static initialisation, before anything asks for it; the static in
// staticType keeps it to one time.
[[maybe_unused]] static const TypeInfo* const registeredUIImage = UIImage::staticType();

namespace {
// Leaves out untouched for an unknown name, so fillMethodKind keeps its None.
bool fillFromName(const std::string& name, FillMethod& out) {
    if (name == "none")
        out = FillMethod::None;
    else if (name == "horizontal")
        out = FillMethod::Horizontal;
    else if (name == "radial")
        out = FillMethod::Radial;
    else
        return false;
    return true;
}
}  // namespace

ShapeKind UIImage::shapeKind() const {
    ShapeKind kind = ShapeKind::Rect;
    ShapeMask::fromName(shape, kind);
    return kind;
}

FillMethod UIImage::fillMethodKind() const {
    FillMethod method = FillMethod::None;
    fillFromName(fillMethod, method);
    return method;
}

void UIImage::setFillAmount(float amount) {
    fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0.0f;
}

float UIImage::clampedFillAmount() const {
    // Scene data can set the public field without setFillAmount, so the range is enforced again on
    // reading.
    return fillAmount > 0 ? std::min(fillAmount, 1.0f) : 0.0f;
}

void UIImage::awake() {
    ShapeKind kind;
    if (!ShapeMask::fromName(shape, kind))
        logWarning("Image", "awake", "object", object()->name(), "unknownShape", shape);
    FillMethod method;
    if (!fillFromName(fillMethod, method))
        logWarning("Image", "awake", "object", object()->name(), "unknownFillMethod", fillMethod);
}

}  // namespace px

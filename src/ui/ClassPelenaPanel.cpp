#include "ui/ClassPelenaPanel.h"

PX_REGISTER(ClassPelenaPanel) {}

void ClassPelenaPanel::callOnPress(callback callback_) {
    action = std::move(callback_);
}

void ClassPelenaPanel::onPointerDown(const px::PointerEvent&) {
    // Emptied before the call, so a callback that registers again is kept for the next tap.
    callback fired = std::move(action);
    action = {};
    fired();
}

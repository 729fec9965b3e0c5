#include "camera/ClassCamera.h"

ClassCamera* ClassCamera::Camera = nullptr;

PX_REGISTER(ClassCamera) {}

void ClassCamera::awake() {
    Camera = this;
}

void ClassCamera::onDestroy() {
    if (Camera == this)
        Camera = nullptr;
}

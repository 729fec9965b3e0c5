#include "ui/ClassHousesController.h"

#include <algorithm>

PX_REGISTER(ClassHousesController) {
    PX_FIELD(isLockControl);
    PX_FIELD(maxDistDragCam);
    PX_OP(clearDist);
}

void ClassHousesController::clearDist() {
    maxDistDragCam = 0;
}

void ClassHousesController::mouseDraging(float distMouseMove) {
    maxDistDragCam = std::max(maxDistDragCam, distMouseMove);
}

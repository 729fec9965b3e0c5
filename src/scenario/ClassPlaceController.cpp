/*
 * Publishes the controller through a static pointer from start until its destruction.
 */
#include "scenario/ClassPlaceController.h"

ClassPlaceController* ClassPlaceController::PlaceController = nullptr;

PX_REGISTER(ClassPlaceController) {
    PX_FIELD(arrPlaces);
}

void ClassPlaceController::start() {
    PlaceController = this;
}

void ClassPlaceController::onDestroy() {
    // A newer controller that has already taken the pointer keeps it.
    if (PlaceController == this)
        PlaceController = nullptr;
}

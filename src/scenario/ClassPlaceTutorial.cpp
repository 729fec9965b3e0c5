/*
 * Registers the training ground and exposes its fog flag.
 */
#include "scenario/ClassPlaceTutorial.h"

PX_REGISTER(ClassPlaceTutorial) {
    PX_FIELD(isFog);
}

#include "track/ClassActionHitPila.h"

PX_REGISTER(ClassActionHitPila) {
    PX_FIELD(isInPila);
}

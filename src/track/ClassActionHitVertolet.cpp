#include "track/ClassActionHitVertolet.h"

PX_REGISTER(ClassActionHitVertolet) {
    PX_FIELD(isActivate);
}

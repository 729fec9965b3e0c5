#include "track/ClassActionHitTarakan.h"

PX_REGISTER(ClassActionHitTarakan) {
    PX_FIELD(isHitTarakan);
}

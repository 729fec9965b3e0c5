#include "track/ClassPila.h"

PX_REGISTER(ClassPila) {
    PX_FIELD(lengPilahtWay);
    PX_FIELD(speed);
}

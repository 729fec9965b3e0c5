/*
 * Registers the wall's marker with its three numbers as fields.
 */
#include "generation/ClassWall.h"

PX_REGISTER(ClassWall) {
    PX_FIELD(x);
    PX_FIELD(y);
    PX_FIELD(z);
}

/*
 * Names the two bounds for reflection, so Limits can be read as data.
 */
#include "generation/Limits.h"

PX_REGISTER_STRUCT(Limits) {
    PX_FIELD(min);
    PX_FIELD(max);
}

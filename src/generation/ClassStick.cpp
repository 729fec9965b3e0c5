/*
 * Registers the stick's references, ranges and distance as fields, without any logic.
 */
#include "generation/ClassStick.h"

#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Rigidbody.h"

PX_REGISTER(ClassStick) {
    PX_FIELD(body);
    PX_FIELD(hero);
    PX_FIELD(rangeA);
    PX_FIELD(rangeB);
    PX_FIELD(distance);
}

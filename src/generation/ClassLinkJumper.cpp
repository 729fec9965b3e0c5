/*
 * Registers the jumper handle as the behaviour's single field.
 */
#include "generation/ClassLinkJumper.h"

#include "generation/ClassTrubaJumper.h"

PX_REGISTER(ClassLinkJumper) {
    PX_FIELD(jumper);
}

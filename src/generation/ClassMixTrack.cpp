/*
 * Registers a mixed track's jumper list and height as fields.
 */
#include "generation/ClassMixTrack.h"

#include "generation/ClassTrubaJumper.h"

PX_REGISTER(ClassMixTrack) {
    PX_FIELD(arrJumpers);
    PX_FIELD(height);
}

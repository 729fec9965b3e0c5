/*
 * Lists the skin's fields for reflection; a field added to the struct needs its own line here too.
 */
#include "camera/StructLevelsSkin.h"

PX_REGISTER_STRUCT(StructLevelsSkin) {
    PX_FIELD(name);
    PX_FIELD(isFog);
    PX_FIELD(fogDist);
    PX_FIELD(fogColor);
    PX_FIELD(fogMode);
    PX_FIELD(fogDensity);
    PX_FIELD(environmentColor);
    PX_FIELD(backgroundColor);
    PX_FIELD(lightIntensity);
    PX_FIELD(pelenaAlpha);
    PX_FIELD(lightRotation);
}

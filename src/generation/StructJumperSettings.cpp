/*
 * Names the per-jumper hero and camera settings for reflection; it holds no logic.
 */
#include "generation/StructJumperSettings.h"

PX_REGISTER_STRUCT(StructJumperSettings) {
    PX_FIELD(fixedAxis_1);
    PX_FIELD(fixedAxis_2);
    PX_FIELD(speedCamRarurs);
}

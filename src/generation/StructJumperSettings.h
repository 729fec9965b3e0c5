#pragma once
#include "platform/physics/Freeze.h"
#include "platform/scene/Reflection.h"

// What a jumper's track asks of the hero and the camera: the body's frozen position axes on the
// track and the camera's swing time after the jumper's turn.
struct StructJumperSettings {
    PX_STRUCT(StructJumperSettings)
    px::Freeze fixedAxis_1 = px::Freeze::None;
    px::Freeze fixedAxis_2 = px::Freeze::None;
    float speedCamRarurs = 1.0f;
};

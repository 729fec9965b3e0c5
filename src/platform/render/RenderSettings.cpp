/*
 * Registers the scene's light, fog and tone fields under their own names and finds the settings in
 * force.
 */
#include "platform/render/RenderSettings.h"

#include "platform/scene/World.h"

namespace px {

PX_REGISTER(RenderSettings) {
    PX_FIELD(ambientColor);
    PX_FIELD(ambientGround);
    PX_FIELD(fog);
    PX_FIELD(fogMode);
    PX_FIELD(fogColor);
    PX_FIELD(fogStart);
    PX_FIELD(fogEnd);
    PX_FIELD(fogDensity);
    PX_FIELD(toneCurve);
    PX_FIELD(exposure);
}

RenderSettings* RenderSettings::active(World& world) {
    // Disabled settings are passed over; with several active, the order of findAll() decides.
    for (RenderSettings* s : world.findAll<RenderSettings>())
        if (s->isActiveAndEnabled())
            return s;
    return nullptr;
}

}  // namespace px

#pragma once
#include <glm/vec4.hpp>

#include "platform/render/FogMode.h"
#include "platform/scene/Behaviour.h"

namespace px {

class World;

// The look of a scene: the flat ambient light and the fog. One per scene (the first active one
// counts). Scene data: ambientColor, fog (on or off), fogMode (0 linear, 1 exponential,
// 2 exponential squared), fogColor, fogStart, fogEnd (linear), fogDensity (exponential modes),
// toneCurve and exposure (see below).
// Without one a scene has a dim grey ambient light and no fog.
class RenderSettings : public Behaviour {
    PX_BEHAVIOUR(RenderSettings, Behaviour)
public:
    glm::vec4 ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
    // A hemisphere ambient: faces turned up get ambientColor, faces turned to the ground this
    // share of it (1: the same light all round).
    float ambientGround = 1.0f;
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
    // The lit surfaces' colour times the exposure, then bent by a filmic shoulder: colours up to
    // 0.6 stay as they are, brighter ones roll off smoothly towards white instead of clipping,
    // each keeping its hue (a warm window stays warm). Off: colours as lit, clipped at 1.
    bool toneCurve = false;
    float exposure = 1.0f;

    // The settings in force in a world: its first active one, or null.
    static RenderSettings* active(World& world);
};

}  // namespace px

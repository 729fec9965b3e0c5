#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/render/FogMode.h"
#include "platform/scene/Reflection.h"

// One colour mood of a level: its fog, the sky behind everything, the ambient light and the
// strength of the main light. A value, copied whole.
struct StructLevelsSkin {
    PX_STRUCT(StructLevelsSkin)
    std::string name;
    bool isFog = false;
    glm::vec2 fogDist{0.0f, 300.0f};  // start and end of the linear fog
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    px::FogMode fogMode = px::FogMode::Linear;
    float fogDensity = 0.01f;
    glm::vec4 environmentColor{0.2f, 0.2f, 0.2f, 1.0f};  // the ambient light
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};   // the sky
    float lightIntensity = 1.0f;
    float pelenaAlpha = 0.0f;       // carried along; the blend leaves the veil alone
    glm::vec3 lightRotation{0.0f};  // carried along; the blend leaves the light's angles
};

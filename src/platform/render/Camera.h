#pragma once
#include <glm/glm.hpp>

#include "platform/render/CameraClear.h"
#include "platform/render/Ray.h"
#include "platform/scene/Behaviour.h"

namespace px {

class World;

// A view of the scene from its object, looking along the object's forward axis (+Z) with +Y up
// on screen. Scene data: fieldOfView (vertical, degrees), nearClip, farClip, backgroundColor,
// clear (0 colour and depth, 1 depth only, 2 nothing), depth (cameras draw in increasing depth),
// cullingMask (bit n set: objects on layer n are drawn), rect (x, y, width, height of the play
// area it fills, as fractions from the bottom left). A disabled camera draws nothing.
//
// Values out of range are brought into range when used: the field of view to [1, 179]
// degrees, nearClip to at least 0.01 and farClip to beyond nearClip, so a bad number never
// makes a broken projection.
class Camera : public Behaviour {
    PX_BEHAVIOUR(Camera, Behaviour)
public:
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // With colour clearing: the sky runs from skyHorizonColor at the bottom of the picture up to
    // backgroundColor at the top, instead of one flat fill. Its alpha says how much of the way
    // the horizon reaches (0: a flat sky).
    glm::vec4 skyHorizonColor{0.0f, 0.0f, 0.0f, 0.0f};
    CameraClear clear = CameraClear::Color;
    float depth = 0.0f;
    int cullingMask = -1;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

    // World to view: the camera at the origin looking down -Z, as GL wants it. The Z axis is
    // flipped, so the picture is that of our Y-up world with X to the right on screen.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    bool drawsLayer(int layer) const;

    // A point of the camera's viewport (pixels from its bottom left; viewportSize in pixels)
    // as a ray into the scene, and a world point as a viewport position (z: distance along the
    // forward axis, negative behind the camera).
    Ray viewportPointToRay(glm::vec2 point, glm::vec2 viewportSize) const;
    glm::vec3 worldToViewportPoint(const glm::vec3& world, glm::vec2 viewportSize) const;

    // The camera the game looks through: the first active one tagged "MainCamera", else the
    // active one of the lowest depth; null without one.
    static Camera* main(World& world);
};

}  // namespace px

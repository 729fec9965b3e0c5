/*
 * Turns a camera's settings and its object's pose into matrices, and converts between viewport
 * pixels and the scene. Projection and both conversions limit the field of view in the same way,
 * so a picked ray agrees with the picture. The fields keep their raw values; limits apply only on
 * use.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {

PX_REGISTER(Camera) {
    PX_FIELD(fieldOfView);
    PX_FIELD(nearClip);
    PX_FIELD(farClip);
    PX_FIELD(backgroundColor);
    PX_FIELD(skyHorizonColor);
    PX_FIELD(clear);
    PX_FIELD(depth);
    PX_FIELD(cullingMask);
    PX_FIELD(rect);
}

namespace {
struct Clip {
    float nearClip, farClip;
};

Clip safeClip(float nearClip, float farClip) {
    float n = std::max(nearClip, 0.01f);
    // The far plane always ends up beyond the near one: near 100 with far 50 gives 100 * 1.001 +
    // 0.01 = 100.11.
    float f = std::max(farClip, n * 1.001f + 0.01f);
    return {n, f};
}

float safeFieldOfView(float degrees) {
    return std::clamp(degrees, 1.0f, 179.0f);
}
}  // namespace

glm::mat4 Camera::viewMatrix() const {
    // Position and rotation only: a scaled camera object must not stretch the picture.
    const Object* o = object();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), o->position()) * glm::mat4_cast(o->rotation());
    // The inverse pose puts a point 5 ahead at z = 5; the flip makes it -5, in front of a GL
    // camera.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    Clip clip = safeClip(nearClip, farClip);
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(aspect > 0))
        aspect = 1.0f;
    return glm::perspective(glm::radians(safeFieldOfView(fieldOfView)), aspect, clip.nearClip,
                            clip.farClip);
}

bool Camera::drawsLayer(int layer) const {
    // The range check comes first because shifting 32 bits by 32 or more, or by a negative count,
    // is undefined.
    return layer >= 0 && layer < 32 && (uint32_t(cullingMask) >> layer) & 1u;
}

Ray Camera::viewportPointToRay(glm::vec2 point, glm::vec2 viewportSize) const {
    glm::vec2 size = glm::max(viewportSize, glm::vec2(1.0f));
    glm::vec2 ndc = point / size * 2.0f - 1.0f;
    float tanHalf = std::tan(glm::radians(safeFieldOfView(fieldOfView)) * 0.5f);
    // At 90° tanHalf is 1, so in a 200 by 100 viewport the right edge at mid height gives (2, 0,
    // 1) before normalising.
    glm::vec3 local(ndc.x * tanHalf * size.x / size.y, ndc.y * tanHalf, 1.0f);
    const Object* o = object();
    return {o->position(), glm::normalize(o->rotation() * local)};
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world, glm::vec2 viewportSize) const {
    glm::vec2 size = glm::max(viewportSize, glm::vec2(1.0f));
    const Object* o = object();
    glm::vec3 local = glm::inverse(o->rotation()) * (world - o->position());
    float tanHalf = std::tan(glm::radians(safeFieldOfView(fieldOfView)) * 0.5f);
    float z = local.z;
    // This only protects the divisions; the returned z is still the true local.z.
    if (std::abs(z) < 1e-6f)
        z = 1e-6f;
    glm::vec2 ndc(local.x / (z * tanHalf * size.x / size.y), local.y / (z * tanHalf));
    return {(ndc + 1.0f) * 0.5f * size, local.z};
}

Camera* Camera::main(World& world) {
    Camera* lowest = nullptr;
    for (Camera* c : world.findAll<Camera>()) {
        if (!c->isActiveAndEnabled())
            continue;
        if (c->object()->tag() == kMainTag)
            return c;
        // The strict comparison keeps the first camera found when depths are equal.
        if (!lowest || c->depth < lowest->depth)
            lowest = c;
    }
    return lowest;
}

}  // namespace px

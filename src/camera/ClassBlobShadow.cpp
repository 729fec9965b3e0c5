/*
 * Casts a ray from the target in each late update and lays the blob on the surface it hits, or
 * hides the blob on a miss. castDirection picks the ray, and sizeAt and alphaAt turn the hit
 * distance into width and opacity.
 */
#include "camera/ClassBlobShadow.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassBlobShadow) {
    PX_FIELD(target);
    PX_FIELD(shadow);
    PX_FIELD(fromCamera);
    PX_FIELD(direction);
    PX_FIELD(maxDistance);
    PX_FIELD(lift);
    PX_FIELD(size);
    PX_FIELD(alpha);
    PX_FIELD(ignoreLayer);
}

float ClassBlobShadow::sizeAt(float base, float d, float maxDistance) {
    // t is the used share of the reach, from 0 to 1; a reach of zero counts as fully used, which
    // also avoids dividing by it. A base of 0.7 at distance 1.5 of 3 gives t = 0.5 and a size of
    // 0.7 * 1.3 = 0.91.
    const float t = maxDistance > 0.0f ? std::clamp(d / maxDistance, 0.0f, 1.0f) : 1.0f;
    return base * (1.0f + 0.6f * t);
}

float ClassBlobShadow::alphaAt(float base, float d, float maxDistance) {
    const float t = maxDistance > 0.0f ? std::clamp(d / maxDistance, 0.0f, 1.0f) : 1.0f;
    return base * (1.0f - 0.7f * t);  // still there at the end of its reach, then gone
}

glm::vec3 ClassBlobShadow::castDirection(const px::Object& from) const {
    if (fromCamera)
        if (const px::Camera* camera = px::Camera::main(world())) {
            const glm::vec3 away = from.position() - camera->object()->position();
            // A target at the camera's own position gives no direction to normalize, so the fixed
            // one takes over.
            if (glm::length(away) > 1e-4f)
                return glm::normalize(away);
        }
    return glm::length(direction) > 1e-4f ? glm::normalize(direction) : glm::vec3(0, -1, 0);
}

void ClassBlobShadow::lateUpdate() {
    px::Object* blob = shadow.get();
    const px::Object* from = target ? target.get() : object()->parent();
    if (!blob || !from)
        return;
    const glm::vec3 dir = castDirection(*from);
    // Only layers 0 to 31 have a bit in the mask; any other value ignores no layer, and shifting
    // by it would be undefined.
    const uint32_t mask =
        ignoreLayer >= 0 && ignoreLayer < 32 ? ~(1u << ignoreLayer) : px::Physics::kAllLayers;
    px::RaycastHit hit;
    if (!px::Physics::raycast(from->position(), dir, maxDistance, mask, hit, false)) {
        if (blob->activeSelf())
            blob->setActive(false);
        return;
    }
    if (!blob->activeSelf())
        blob->setActive(true);
    const glm::vec3 normal = glm::length(hit.normal) > 1e-4f ? glm::normalize(hit.normal) : -dir;
    blob->setPosition(hit.point + normal * lift);
    // The blob's up axis along the normal: look along any direction across it.
    const glm::vec3 across = std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // The helper axis changes for a nearly vertical normal, since the cross product of parallel
    // vectors is zero. On a floor, (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1), so the blob
    // looks along Z.
    blob->lookAt(blob->position() + glm::normalize(glm::cross(across, normal)), normal);
    const float s = sizeAt(size, hit.distance, maxDistance);
    blob->setLocalScale(glm::vec3(s, 1.0f, s));
    const float a = alphaAt(alpha, hit.distance, maxDistance);
    // The blob's softness is in its layers: the first, smallest, at full strength, the wider
    // ones around it at half, so the edge fades out.
    bool first = true;
    for (px::MeshRenderer* r : blob->getBehavioursInChildren<px::MeshRenderer>(true)) {
        glm::vec4 c = r->color(0);
        c.a = first ? a : a * 0.5f;
        r->setColor(0, c);
        first = false;
    }
}

#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/physics/RaycastHit.h"

namespace px {

// Queries and settings of the current world's physics. Layers are 0 to 31; a layer mask has
// bit n set for layer n. Every call on a world without physics finds nothing and changes nothing.
class Physics {
public:
    static constexpr uint32_t kAllLayers = ~0u;

    // The closest collider on the ray from origin along direction within maxDistance whose
    // object's layer is in layerMask. Triggers are hit unless hitTriggers is false.
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        uint32_t layerMask, RaycastHit& hit, bool hitTriggers = true);
    // Every such collider, nearest first.
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, uint32_t layerMask,
                                              bool hitTriggers = true);
    // A ball of the radius swept along the ray: the first collider it touches (colliders it
    // overlaps at the start are not reported).
    static bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           float maxDistance, uint32_t layerMask, RaycastHit& hit,
                           bool hitTriggers = true);

    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& gravity);

    // The collision matrix (read from assets/settings/physics.json when the world is made).
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    // Names of the layers in the settings; -1 and "" for none.
    static int nameToLayer(const std::string& name);
    static std::string layerToName(int layer);
    // The mask of the named layers (unknown names add nothing).
    static uint32_t layerMask(std::initializer_list<std::string> names);
};

}  // namespace px

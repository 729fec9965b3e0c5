/*
 * Forwards static queries and settings to the physics scene of the current world. The scene is
 * looked up anew on each call, so nothing here outlives a change of world. Without a world or a
 * scene, casts report no hit, gravity is zero, names are not found and the setters do nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsScene.h"
#include "platform/scene/World.h"

namespace px {
namespace {

PhysicsScene* currentScene() {
    World* world = World::current();
    return world ? PhysicsScene::of(*world) : nullptr;
}

}  // namespace

// Without a scene, hit is left as the caller passed it, so it should be read only after a true
// result. The scene takes hitTriggers before hit, the reverse of the order here.
bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit, bool hitTriggers) {
    PhysicsScene* scene = currentScene();
    return scene && scene->raycast(origin, direction, maxDistance, layerMask, hitTriggers, hit);
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            bool hitTriggers) {
    PhysicsScene* scene = currentScene();
    if (!scene)
        return {};
    return scene->raycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

bool Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         float maxDistance, uint32_t layerMask, RaycastHit& hit, bool hitTriggers) {
    PhysicsScene* scene = currentScene();
    return scene &&
           scene->sphereCast(origin, radius, direction, maxDistance, layerMask, hitTriggers, hit);
}

glm::vec3 Physics::gravity() {
    PhysicsScene* scene = currentScene();
    return scene ? scene->gravity() : glm::vec3(0.0f);
}

void Physics::setGravity(const glm::vec3& gravity) {
    if (PhysicsScene* scene = currentScene())
        scene->setGravity(gravity);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsScene* scene = currentScene())
        scene->setLayerIgnore(layerA, layerB, ignore);
}

// The range tests are needed because collides is false for an invalid layer: without them, its
// negation would report layer 40 as ignored.
bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsScene* scene = currentScene();
    return scene && LayerMatrix::valid(layerA) && LayerMatrix::valid(layerB) &&
           !scene->layers().collides(layerA, layerB);
}

int Physics::nameToLayer(const std::string& name) {
    PhysicsScene* scene = currentScene();
    return scene ? scene->layers().layerOf(name) : -1;
}

// Returns a copy, while the matrix hands out a reference to its own string, so the result survives
// a later rename.
std::string Physics::layerToName(int layer) {
    PhysicsScene* scene = currentScene();
    return scene ? scene->layers().name(layer) : std::string();
}

// Names on layers 0 and 3 give 1 | 8 = 9. Unknown names are skipped and repeated ones change
// nothing; if no name is found the mask is 0.
uint32_t Physics::layerMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    for (const std::string& name : names)
        if (int layer = nameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return mask;
}

}  // namespace px

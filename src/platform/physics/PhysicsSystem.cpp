/*
 * Forwards the world's callbacks and the report counts to the one PhysicsScene it owns, and keeps
 * no other state.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/PhysicsScene.h"

namespace px {

PX_REGISTER_SYSTEM(PhysicsSystem, 10);

PhysicsSystem::PhysicsSystem(World& world) : scene_(std::make_unique<PhysicsScene>(world)) {}

// Defined here because deleting the scene through unique_ptr needs the complete PhysicsScene type,
// which the header only declares.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::physicsStep(float dt) {
    scene_->step(dt);
}

void PhysicsSystem::objectDestroying(Object& object) {
    scene_->objectDestroying(object);
}

void PhysicsSystem::objectMoved(Object& object) {
    scene_->objectMoved(object);
}

void PhysicsSystem::objectLayerChanged(Object& object) {
    scene_->objectLayerChanged(object);
}

size_t PhysicsSystem::bodyCount() const {
    return scene_->bodyCount();
}

size_t PhysicsSystem::colliderCount() const {
    return scene_->colliderCount();
}

size_t PhysicsSystem::touchingPairs() const {
    return scene_->touchingPairs();
}

uint64_t PhysicsSystem::stepCount() const {
    return scene_->stepCount();
}

}  // namespace px

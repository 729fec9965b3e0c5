#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactLog.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"

namespace px::test {

// A world with the physics system, every layer colliding with every other whatever the game's
// settings say, and small makers for the usual test objects.
class PhysicsTestWorld {
public:
    PhysicsTestWorld() {
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                Physics::ignoreLayerCollision(a, b, false);
        Physics::setGravity(glm::vec3(0.0f, -9.81f, 0.0f));
    }

    World world;

    // Runs whole frames of one fixed step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            world.frame(World::kFixedStep);
    }

    Object* object(const std::string& name, const glm::vec3& position, Object* parent = nullptr) {
        Object* o = world.createObject(name, parent);
        o->setPosition(position);
        return o;
    }

    BoxCollider* box(Object* o, const glm::vec3& size, bool trigger = false) {
        auto* c = o->addBehaviour<BoxCollider>();
        c->setSize(size);
        c->setTrigger(trigger);
        return c;
    }

    SphereCollider* sphere(Object* o, float radius, bool trigger = false) {
        auto* c = o->addBehaviour<SphereCollider>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return c;
    }

    Rigidbody* body(Object* o, float mass = 1.0f, bool kinematic = false) {
        auto* b = o->addBehaviour<Rigidbody>();
        b->setMass(mass);
        b->setKinematic(kinematic);
        return b;
    }

    ContactLog* log(Object* o) { return o->addBehaviour<ContactLog>(); }
};

}  // namespace px::test

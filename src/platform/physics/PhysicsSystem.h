#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/scene/System.h"

namespace px {

class PhysicsScene;
class World;

// The physics module in the frame: one simulation step of exactly the fixed step, then the
// contact notices; it takes destroyed objects and changed layers out of (or back into) the
// simulation at once. Game code uses the behaviours and px::Physics rather than this class.
class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    const char* name() const override { return "PhysicsSystem"; }
    void physicsStep(float dt) override;
    void objectDestroying(Object& object) override;
    void objectMoved(Object& object) override;
    void objectLayerChanged(Object& object) override;

    // Numbers for reports: what is in the simulation and how many steps it ran.
    size_t bodyCount() const;
    size_t colliderCount() const;
    size_t touchingPairs() const;
    uint64_t stepCount() const;

    // The simulation (internal to the module: its header brings Bullet in).
    PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace px

#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/PointerEvent.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Routine.h"

namespace px {

class Object;
class World;
class Collider;
struct Collision;

// A piece of game logic on an object. The world calls the lifecycle operations in the order of
// the frame; a derived class calls the base operation first where the base does work.
class Behaviour {
public:
    Behaviour() = default;
    // A copy (a clone) takes the source's field values but none of its identity or state.
    Behaviour(const Behaviour& other) : enabled_(other.enabled_) {}
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    static const TypeInfo* staticType();
    virtual const TypeInfo* type() const { return staticType(); }
    virtual Behaviour* cloneBehaviour() const { return nullptr; }
    const std::string& className() const { return type()->name(); }

    Object* object() const { return object_; }
    World& world() const;
    HandleId id() const { return id_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // False from the moment the behaviour or its object is destroyed.
    bool isAlive() const;

    // Lifecycle. created: when the object first becomes active; before the first frame: once,
    // before the first frame or fixed step in which the behaviour is active and enabled.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Physics contacts on this object or on the body it belongs to.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    // A particle of a system on this object hit a collider (other is the hit object).
    virtual void onParticleCollision(Object& /*other*/) {}

    // Pointer callbacks from the UI layer (or from a 3-D collider under the pointer).
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    virtual void onPointerClick(const PointerEvent& /*e*/) {}
    virtual void onBeginDrag(const PointerEvent& /*e*/) {}
    virtual void onDrag(const PointerEvent& /*e*/) {}
    virtual void onEndDrag(const PointerEvent& /*e*/) {}

    // Waiting routines owned by this behaviour. The routine runs at once up to its first wait.
    // Deactivating or destroying the object stops them.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Scheduled calls of a named operation after a delay in scaled seconds.
    void invoke(const std::string& operation, float delay);
    void invokeRepeating(const std::string& operation, float delay, float rate);
    void cancelInvoke(const std::string& operation);
    void cancelInvoke();
    bool isInvoking(const std::string& operation) const;

    // Calls a named operation of this behaviour; false when the class has none of that name.
    bool callOperation(const std::string& operation, const OpArg& arg = {});

    // Shortcuts to the object.
    template <class T>
    T* getBehaviour() const;

private:
    friend class World;
    friend class Object;
    Object* object_ = nullptr;
    HandleId id_{};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyed_ = false;
    bool finished_ = false;       // its disabled and destroyed operations have run
    bool inWalks_ = false;        // in the world's lists of the phases its class has
    uint64_t serial_ = 0;         // when it became part of the scene: the order of every walk
    size_t typeSlot_ = SIZE_MAX;  // its place in the world's index of its class
};

}  // namespace px

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace px {

class World;
class Object;

// An engine module that takes part in the frame (input, physics, UI, animation, tweens, audio,
// render). Modules register a factory; every world makes one of each, in the order given.
class System {
public:
    virtual ~System() = default;
    virtual const char* name() const = 0;
    // Step 1: platform events (window, keys, pointer).
    virtual void platformEvents() {}
    // Step 2b and 2c: one physics step of exactly dt, then the contact notices.
    virtual void physicsStep(float /*dt*/) {}
    // Step 3: pointer events to the UI layer and the 3-D colliders.
    virtual void pointerEvents() {}
    // Step 6: animation players and tweens.
    virtual void animate(float /*scaledDt*/, float /*unscaledDt*/) {}
    // Step 8: render, when the run renders.
    virtual void render() {}
    // An object is being destroyed: it reads as absent from now on (colliders leave at once).
    virtual void objectDestroying(Object& /*object*/) {}
    // The active state of an object in the hierarchy changed.
    virtual void objectActivation(Object& /*object*/, bool /*active*/) {}
    // The world transform of an object that a module watches changed (Object::watchMoves).
    virtual void objectMoved(Object& /*object*/) {}
    // The physics layer of an object changed.
    virtual void objectLayerChanged(Object& /*object*/) {}
    // Application focus and pause (window focus lost or regained).
    virtual void applicationPause(bool /*paused*/) {}
};

using SystemFactory = std::function<std::unique_ptr<System>(World&)>;

class SystemRegistry {
public:
    struct Entry {
        int order;
        std::string name;
        SystemFactory factory;
    };
    static SystemRegistry& get();
    // Lower order runs first within a step.
    void add(int order, std::string name, SystemFactory factory);
    void remove(const std::string& name);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace px

// Registers a system class with a constructor taking World&.
#define PX_REGISTER_SYSTEM(Cls, order)                                    \
    [[maybe_unused]] static const bool pxSystem_##Cls = [] {              \
        ::px::SystemRegistry::get().add(order, #Cls, [](::px::World& w) { \
            return std::unique_ptr<::px::System>(new Cls(w));             \
        });                                                               \
        return true;                                                      \
    }()

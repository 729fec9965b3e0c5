/*
 * Forwards a behaviour's routines, delayed calls and enable changes to the world that holds its
 * object. Starting work needs a live behaviour, while stopping or cancelling needs just an
 * attached object, so it still goes through once destruction has begun. Without an object these
 * requests do nothing, but world() itself must have one.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {

const TypeInfo* Behaviour::staticType() {
    static const TypeInfo* type =
        TypeRegistry::get().add(std::make_unique<TypeInfo>("Behaviour", nullptr, nullptr));
    return type;
}

World& Behaviour::world() const {
    return object_->world();
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Before attachment or after destruction the flag still changes, but the world is not told.
    if (object_ && isAlive())
        object_->world().behaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy() &&
           !object_->isDestroyed();
}

bool Behaviour::isAlive() const {
    return !destroyed_ && object_ && !object_->isDestroyed();
}

RoutineId Behaviour::startRoutine(Routine routine) {
    // A disabled behaviour may still start routines, since enabled_ is not tested; an inactive
    // object refuses with id 0.
    if (!isAlive() || !object_->activeInHierarchy()) {
        logWarning(className(), "startRoutine", "refused", "object inactive or destroyed");
        return 0;
    }
    return world().routines().start(id_, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) {
    if (object_)
        world().routines().stop(id);
}

void Behaviour::stopAllRoutines() {
    if (object_)
        world().routines().stopAll(id_);
}

void Behaviour::invoke(const std::string& operation, float delay) {
    if (isAlive())
        world().scheduleInvoke(this, operation, delay, 0);
}

void Behaviour::invokeRepeating(const std::string& operation, float delay, float rate) {
    // invoke passes 0 here for a single call, so a rate of 0 or below becomes 0.02 to keep
    // repeating.
    if (isAlive())
        world().scheduleInvoke(this, operation, delay, rate > 0 ? rate : 0.02f);
}

void Behaviour::cancelInvoke(const std::string& operation) {
    if (object_)
        world().cancelInvoke(this, &operation);
}

void Behaviour::cancelInvoke() {
    if (object_)
        world().cancelInvoke(this, nullptr);
}

bool Behaviour::isInvoking(const std::string& operation) const {
    return object_ && world().isInvoking(this, operation);
}

bool Behaviour::callOperation(const std::string& operation, const OpArg& arg) {
    const OpInfo* op = type()->findOp(operation);
    if (!op)
        return false;
    op->call(this, arg);
    return true;
}

}  // namespace px

/*
 * Each call looks the id up in the current system; without one, nothing is active or killed.
 */
#include "platform/tween/TweenRef.h"

#include "platform/tween/TweenSystem.h"

namespace px {

bool TweenRef::isActive() const {
    TweenSystem* system = TweenSystem::current();
    return system && system->isActive(id_);
}

void TweenRef::kill() const {
    if (TweenSystem* system = TweenSystem::current())
        system->kill(id_);
}

}  // namespace px

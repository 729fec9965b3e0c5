/*
 * Acts only when the game pauses; the matching resume call does no work.
 */
#include "platform/store/StoreCheckpointSystem.h"

#include "platform/store/PrefsStore.h"

namespace px {

PX_REGISTER_SYSTEM(StoreCheckpointSystem, 90);

void StoreCheckpointSystem::applicationPause(bool paused) {
    if (paused)
        PrefsStore::current().checkpoint();
}

}  // namespace px

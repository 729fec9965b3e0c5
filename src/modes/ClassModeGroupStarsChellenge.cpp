/*
 * Shows its object when the level's stored status is HOUSE_OPEN or higher, and hides it when the
 * status is lower.
 */
#include "modes/ClassModeGroupStarsChellenge.h"

#include "core/ClassSharePrefs.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassModeGroupStarsChellenge) {
    PX_FIELD(levelMode);
}

void ClassModeGroupStarsChellenge::activate(int numLevelLocal, int numKvartal) {
    object()->setActive(ClassSharePrefs::GetStatusLevel(numKvartal, numLevelLocal) >=
                        ClassSharePrefs::HOUSE_OPEN);
}

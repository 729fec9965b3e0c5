/*
 * Publishes the latest instance to awake, and withdraws it only while it is still the published
 * one.
 */
#include "camera/ClassEffectsPlace.h"

ClassEffectsPlace* ClassEffectsPlace::EffectsPlace = nullptr;

PX_REGISTER(ClassEffectsPlace) {}

void ClassEffectsPlace::awake() {
    EffectsPlace = this;
}

void ClassEffectsPlace::onDestroy() {
    if (EffectsPlace == this)
        EffectsPlace = nullptr;
}

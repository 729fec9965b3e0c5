/*
 * Writes the name of whatever enters the hand's trigger to the log and changes nothing else.
 */
#include "hero/ClassTriggerRuka.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassTriggerRuka) {}

void ClassTriggerRuka::onTriggerEnter(px::Collider& other) {
    px::logInfo("ClassTriggerRuka", "onTriggerEnter", "other", other.object()->name());
}

/*
 * Destroys the object it sits on as soon as it starts.
 */
#include "track/ClassTrubaModel.h"

#include "platform/scene/World.h"

PX_REGISTER(ClassTrubaModel) {}

void ClassTrubaModel::start() {
    world().destroy(object());
}

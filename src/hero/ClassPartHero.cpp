/*
 * Measures, in each fixed step while isTestDisnance is set, how far the part lies below the
 * camera: with the camera at 50, its object is destroyed under -50.
 */
#include "hero/ClassPartHero.h"

#include "camera/ClassCamera.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassPartHero) {
    PX_FIELD(isTestDisnance);
    PX_FIELD(indChangeMat);
}

void ClassPartHero::fixedUpdate() {
    Super::fixedUpdate();
    if (!isTestDisnance)
        return;
    ClassCamera* camera = ClassCamera::Camera;
    if (!camera)
        return;
    if (camera->object()->position().y - object()->position().y > kRemoveBelowCamera)
        world().destroy(object());
}

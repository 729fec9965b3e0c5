/*
 * Turns the object a little each fixed step until goToStartRotation tweens it back to the pose
 * recorded in start; the tween's end runs action and then opens the level scene.
 */
#include "ui/ClassRotateObjectAround.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "services/ClassLinksAndNavigation.h"
#include "ui/ClassPanelButtonMenu.h"

PX_REGISTER(ClassRotateObjectAround) {
    PX_FIELD(speedRotate);
    PX_FIELD(durationToStartPos);
    PX_FIELD(isRotating);
    PX_FIELD(panelButtonsMenu);
    PX_OP(goToStartRotation);
}

void ClassRotateObjectAround::start() {
    startRot = object()->localEulerAngles();
}

void ClassRotateObjectAround::fixedUpdate() {
    if (!isRotating)
        return;
    const glm::quat turn(glm::radians(speedRotate));
    // Multiplying on the right turns the object about its own axes, not its parent's.
    object()->setLocalRotation(object()->localRotation() * turn);
}

void ClassRotateObjectAround::goToStartRotation() {
    // Cleared first, or fixedUpdate would keep turning the object against the tween.
    isRotating = false;
    if (ClassPanelButtonMenu* strip = panelButtonsMenu.get())
        strip->hide();
    px::Tweens::rotateLocal(object(), startRot, durationToStartPos,
                            {.onComplete = {this, &ClassRotateObjectAround::atStart}});
}

void ClassRotateObjectAround::atStart() {
    action();
    ClassLinksAndNavigation::AllLevels(true);
}

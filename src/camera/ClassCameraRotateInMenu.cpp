#include "camera/ClassCameraRotateInMenu.h"

#include "core/ClassSharePrefs.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassCameraRotateInMenu) {
    PX_FIELD(maxRotate);
    PX_FIELD(minRotate);
    PX_FIELD(duration);
    PX_FIELD(easeEnum);
    PX_OP(stopAction);
}

void ClassCameraRotateInMenu::start() {
    Super::start();
    middleRotate = object()->localEulerAngles();
    // A player who asked for calm motion gets a still menu camera.
    if (ClassSharePrefs::CalmMotion())
        return;
    first_ = px::Tweens::rotateLocal(
        object(), minRotate, duration,
        {.ease = easeEnum, .onComplete = {this, &ClassCameraRotateInMenu::swingForEver}});
}

// Out to maxRotate and back to minRotate, each way over twice the duration.
void ClassCameraRotateInMenu::swingForEver() {
    swing_ =
        px::Tweens::rotateLocal(object(), maxRotate, 2 * duration,
                                {.ease = easeEnum, .loops = -1, .loopType = px::LoopType::Yoyo});
}

void ClassCameraRotateInMenu::stopAction() {
    first_.kill();
    swing_.kill();
}

/*
 * Starts an endless swing of the title once, unless the player has asked for calm motion.
 */
#include "ui/ClassNameGameMenu.h"

#include "core/ClassSharePrefs.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassNameGameMenu) {
    PX_FIELD(endRotate);
    PX_FIELD(durationRotate);
}

void ClassNameGameMenu::start() {
    // Read before the early return, so it holds the authored pose in both cases.
    startRotate = object()->localEulerAngles();
    // Calm motion keeps the title still.
    if (ClassSharePrefs::CalmMotion())
        return;
    px::Tweens::rotateLocal(
        object(), endRotate, durationRotate,
        {.ease = px::Ease::InOutSine, .loops = -1, .loopType = px::LoopType::Yoyo});
}

/*
 * Swings the scenery with an endless tween under an intro camera, then winds both back to the game
 * view. activate() starts the swing and arms the tap, camMoveToHero_OVERPLAY() starts the return,
 * and arrivedAtGamePlace() hands over and ends the intro. isReturning_ lets the return begin only
 * once per activation.
 */
#include "scenario/ClassIntroRotateAroundHalf.h"

#include "camera/ClassCamera.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassIntroRotateAroundHalf) {
    PX_FIELD(endRotate);
    PX_FIELD(speedRotate);
    PX_FIELD(speedMoveToGamePos);
    PX_FIELD(transformGamePlace);
    PX_FIELD(transformIntroPlace);
    PX_FIELD(startRotate);
}

void ClassIntroRotateAroundHalf::activate(ClassHeroGameAnimations* newHero) {
    isReturning_ = false;
    ClassBaseLevelIntro::activate(newHero);
    if (isOverplayed_)
        return;
    startRotate = object()->localEulerAngles();
    switchToIntroCamera(transformIntroPlace.get());
    // A swing of no duration would turn over and over inside one step: it then holds still.
    if (speedRotate > 0.0f)
        swing_ = px::Tweens::rotateLocal(
            object(), endRotate, speedRotate,
            {.ease = px::Ease::InOutQuad, .loops = -1, .loopType = px::LoopType::Yoyo});
    clickAndOver();
}

void ClassIntroRotateAroundHalf::camMoveToHero_OVERPLAY(px::Behaviour*) {
    unsubscribeTap();
    if (isReturning_ || isOverplayed_)
        return;
    isReturning_ = true;
    // The endless swing would otherwise go on writing the same rotation as the turn back to zero.
    swing_.kill();
    px::Tweens::rotateLocal(object(), glm::vec3(0.0f), speedMoveToGamePos);
    px::Object* intro = transformIntroPlace.get();
    px::Object* game = transformGamePlace.get();
    // Without both places there is no glide whose end could be awaited, so the handover happens at
    // once.
    if (!intro || !game) {
        arrivedAtGamePlace();
        return;
    }
    px::Tweens::rotateLocal(intro, game->localEulerAngles(), speedMoveToGamePos,
                            {.ease = px::Ease::InOutCubic});
    // Only the move carries the callback; the turn lasts just as long, so one arrival stands for
    // both.
    px::Tweens::moveLocal(intro, game->localPosition(), speedMoveToGamePos,
                          {.ease = px::Ease::InOutCubic,
                           .onComplete = {this, &ClassIntroRotateAroundHalf::arrivedAtGamePlace}});
}

void ClassIntroRotateAroundHalf::arrivedAtGamePlace() {
    if (ClassCamera* cam = ClassCamera::Camera)
        if (px::Object* game = transformGamePlace.get())
            cam->object()->setPosition(game->position());
    handBackToGameCamera(transformIntroPlace.get());
    overplay();
}

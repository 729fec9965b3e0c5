/*
 * Runs a concrete pipe, either still or as a lift. initOnLevel() may add a supporting beam, and
 * setMoveMode() sets the limits, look and start height that fixedUpdate() then works from. Moving
 * needs isMoveMode set and isMovePaused clear, so pauseMove() and continueMove() hold the lift
 * without losing its course. A hero's touch starts his concrete grab whether the pipe moves or
 * not.
 */
#include "track/ClassBeton.h"

#include <algorithm>

#include "core/ClassBaseAnimation.h"
#include "core/ClassSound.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitBeton.h"

PX_REGISTER(ClassBeton) {
    PX_FIELD(startScale);
    PX_FIELD(yDownLimitMove);
    PX_FIELD(yUpLimitMove);
    PX_FIELD(speedMove);
    PX_FIELD(coursMove);
    PX_FIELD(matIfMove);
    PX_FIELD(balka);
    PX_FIELD(objIfMove);
}

void ClassBeton::awake() {
    Super::awake();
    startScale = object()->localScale();
    if (auto* renderer = object()->getBehaviour<px::MeshRenderer>())
        if (const px::Material* m = renderer->material(0))
            matStatic = *m;
}

void ClassBeton::start() {
    Super::start();
    isSafeTruba = true;
}

void ClassBeton::setMoveMode(float yDownLimit, float yUpLimit, float speed) {
    speedMove = speed;
    // The limits are for the pipe's ends but the position is its centre, so each moves in by half
    // the length. With limits 0 and 4 and a Y scale of 1, the centre runs from 0.5 to 3.5.
    const float half = object()->localScale().y * 0.5f;
    yDownLimitMove = yDownLimit + half;
    yUpLimitMove = yUpLimit - half;
    // A range shorter than the pipe leaves it no room: it stands at the middle.
    if (yUpLimitMove < yDownLimitMove)
        yDownLimitMove = yUpLimitMove = (yDownLimit + yUpLimit) * 0.5f;
    soundTouchMoveBeton = ClassSound::GetSoundObject("touchMoveBeton", nullptr, true);
    glm::vec3 p = object()->localPosition();
    p.y = px::Random::generation().range(yDownLimitMove, yUpLimitMove);
    object()->setLocalPosition(p);
    isMoveMode = true;
    coursMove = -1;
    if (auto* renderer = object()->getBehaviour<px::MeshRenderer>())
        renderer->setMaterial(0, matIfMove);
    if (px::Object* rails = objIfMove.get())
        rails->setActive(true);
}

void ClassBeton::pauseMove() {
    if (isMoveMode)
        isMovePaused = true;
}

void ClassBeton::continueMove() {
    isMovePaused = false;
}

void ClassBeton::fixedUpdate() {
    Super::fixedUpdate();
    if (!isMoveMode || isMovePaused)
        return;
    glm::vec3 p = object()->localPosition();
    // The speed is per fixed step and is not multiplied by time, so a different step rate changes
    // the lift's real speed.
    float y = p.y + speedMove * float(coursMove);
    // Turns at a limit and drops the part of the step beyond it: with an upper limit of 3.5, a
    // centre at 3.495 going up by 0.01 stops at 3.5, and the next step goes down.
    if (y <= yDownLimitMove || y >= yUpLimitMove) {
        coursMove = -coursMove;
        y = std::clamp(y, yDownLimitMove, yUpLimitMove);
    }
    p.y = y;
    object()->setLocalPosition(p);
}

void ClassBeton::initOnLevel(ClassTruba* lastTruba, bool isNeedBalka) {
    Super::initOnLevel(lastTruba, isNeedBalka);
    // In a run of concrete pipes only the first can get a beam, as the others have a concrete pipe
    // before them.
    if (isNeedBalka && !(lastTruba && lastTruba->type()->isA(ClassBeton::staticType())))
        addBalka();
}

// The beam keeps its own proportions whatever the pipe's height: its Y scale is divided by the
// pipe's, as it is a child of the pipe.
void ClassBeton::addBalka() {
    if (balka.empty())
        return;
    px::Object* beam = world().cloneTemplate(balka.path);
    if (!beam)
        return;
    const glm::vec3 own = beam->localScale();
    const glm::vec3 pipe = object()->localScale();
    beam->setParent(object(), false);
    beam->setLocalPosition({0.0f, 0.0f, 0.0f});
    // On a pipe with Y scale 4, a beam of Y scale 1 gets 0.25, which multiplies back to 1. The
    // 1e-4 floor avoids a division by zero.
    beam->setLocalScale({own.x / std::max(pipe.x, 1e-4f), own.y / std::max(pipe.y, 1e-4f),
                         own.z / std::max(pipe.z, 1e-4f)});
}

void ClassBeton::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    if (!hero)
        return;
    if (isMoveMode)
        if (ClassSound* s = soundTouchMoveBeton.get())
            s->play(0.6f, false, false, 0);
    if (ClassActionHitBeton* action = hero->actionHitBeton.get())
        action->startAction(this);
    if (px::Object* flash = hero->effectTouch.get())
        if (auto* effect = flash->getBehaviour<ClassBaseAnimation>())
            effect->playAnimate(std::string("effectTouch"));
}

/*
 * Moves an object up and down between two world heights, one fixed step at a time. The limits come
 * from the parent pipe at start or from startMove, and a speed of zero holds it in place.
 */
#include "hero/ClassBaseMoveInTruba.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseMoveInTruba) {
    PX_FIELD(yLimits);
    PX_FIELD(speed);
    PX_FIELD(tempSpeed);
    PX_FIELD(cours);
    PX_OP(setStopMove);
    PX_OP(setContinueMove);
}

void ClassBaseMoveInTruba::start() {
    Super::start();
    tempSpeed = speed;
    if (px::Object* pipe = object()->parent()) {
        float middle = pipe->position().y;
        float half = pipe->localScale().y / 2.0f;
        // A pipe centred at world y 10 with height 4 gives the limits 8.65 and 11.35. With a
        // parent present this replaces limits set before start.
        yLimits = {middle - half + kEndMargin, middle + half - kEndMargin};
    }
}

void ClassBaseMoveInTruba::fixedUpdate() {
    Super::fixedUpdate();
    // Limits of (0, 0) count as not set.
    if ((yLimits.x == 0.0f && yLimits.y == 0.0f) || speed <= 0.0f)
        return;
    glm::vec3 p = object()->position();
    float y = p.y + speed * float(cours);
    if (y < yLimits.x || y > yLimits.y) {
        // The step that would cross a limit is spent on turning: the height stays, and the move
        // back begins on the next step. The object has to begin inside the limits for this to
        // work.
        cours = -cours;
        return;
    }
    object()->setPosition({p.x, y, p.z});
}

void ClassBaseMoveInTruba::startMove(const glm::vec2& limits, float newSpeed) {
    yLimits = limits;
    speed = newSpeed;
}

void ClassBaseMoveInTruba::setStopMove() {
    // A second stop keeps the speed kept by the first, so the move can still resume.
    if (speed != 0.0f)
        tempSpeed = speed;
    speed = 0.0f;
}

void ClassBaseMoveInTruba::setContinueMove() {
    // The direction in cours is untouched by a stop, so the run goes on the way it was heading.
    speed = tempSpeed;
}

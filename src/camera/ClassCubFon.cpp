/*
 * Drifts one background cube along a single axis and wraps it between endPos and 0. Enabling it
 * joins the parent section, whose fixed step then calls drift; disabling it leaves again.
 */
#include "camera/ClassCubFon.h"

#include "camera/ClassCubCollection.h"
#include "camera/LookRandom.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassCubFon) {
    PX_FIELD(speed);
    PX_FIELD(rangeSpeedMove);
    PX_FIELD(endPos);
    PX_FIELD(newPos);
    PX_FIELD(x);
    PX_FIELD(y);
    PX_FIELD(z);
    PX_FIELD(isMoveAlow);
}

int ClassCubFon::axis() const {
    // The first flag set wins, x before y before z; -1 means the cube has no axis and stays put.
    return x ? 0 : y ? 1 : z ? 2 : -1;
}

void ClassCubFon::start() {
    px::Random& random = lookRandom();
    speed = random.range(rangeSpeedMove.min, rangeSpeedMove.max);
    if (random.value() > 0.5f)
        speed = std::abs(speed);
    else
        speed = -std::abs(speed);
    const int a = axis();
    if (a < 0)
        return;
    glm::vec3 p = object()->localPosition();
    // A random starting place keeps the cubes from moving in line.
    p[a] = random.range(endPos, 0.0f);
    object()->setLocalPosition(p);
}

void ClassCubFon::onEnable() {
    if (ClassCubCollection* section = object()->getBehaviourInParent<ClassCubCollection>())
        section->join(*this);
}

void ClassCubFon::onDisable() {
    if (place_.section)
        place_.section->leave(*this);
}

float ClassCubFon::nextOnAxis(float present) const {
    const float next = present + speed / kSpeedDivider;
    // With endPos at -10, a step to -10.2 restarts at 0, and a step to 0.1 restarts at -10.
    if (next <= endPos)
        return 0.0f;
    if (next > endPos && next > 0.0f)
        return endPos;
    return next;
}

void ClassCubFon::drift() {
    const int a = axis();
    if (!isMoveAlow || a < 0)
        return;
    newPos = object()->localPosition();
    newPos[a] = nextOnAxis(newPos[a]);
    object()->setLocalPosition(newPos);
}

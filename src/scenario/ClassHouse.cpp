/*
 * Keeps the roof at its authored distance from the top floor while the base class builds the
 * floors. The distance is measured on floors already in the scene and applied after the extra ones
 * are added.
 */
#include "scenario/ClassHouse.h"

#include "platform/scene/Object.h"
#include "platform/ui/WorldText.h"
#include "scenario/ClassEtazh.h"

PX_REGISTER(ClassHouse) {
    PX_FIELD(roof);
    PX_FIELD(deltaYRoof);
    PX_FIELD(roofText);
    PX_FIELD(rychag);
}

void ClassHouse::activate(px::Behaviour* e) {
    if (isNeedActivate)
        roof = object()->findChild("roof");
    ClassBaseLevelPlaceEtazhi::activate(e);
}

void ClassHouse::createNewEtazh(ClassEtazh* curEtazh, bool isCreateNew) {
    ClassBaseLevelPlaceEtazhi::createNewEtazh(curEtazh, isCreateNew);
    // New floors are left out, since the roof has not yet moved to match them.
    if (isCreateNew || !curEtazh)
        return;
    if (px::Object* r = roof.get())
        deltaYRoof = r->position().y - curEtazh->object()->position().y;
}

void ClassHouse::crealeDopEtazhes() {
    ClassBaseLevelPlaceEtazhi::crealeDopEtazhes();
    px::Object* r = roof.get();
    ClassEtazh* top = upEtazh.get();
    if (!r || !top)
        return;
    glm::vec3 position = r->position();
    // A roof at 34 over a floor at 30 gives a distance of 4, so with the top floor at 70 the roof
    // goes to 74. The base call must come first, because it settles which floor is on top.
    position.y = top->object()->position().y + deltaYRoof;
    r->setPosition(position);
}

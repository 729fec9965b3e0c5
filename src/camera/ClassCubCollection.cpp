#include "camera/ClassCubCollection.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassCubCollection) {
    PX_FIELD(heightGlobal);
    PX_FIELD(heightLocal);
    PX_FIELD(pointUp);
    PX_FIELD(pointDown);
}

void ClassCubCollection::awake() {
    measure();
}

void ClassCubCollection::measure() {
    const px::Object* up = pointUp.get();
    const px::Object* down = pointDown.get();
    if (!up || !down)
        return;
    heightGlobal = up->position().y - down->position().y;
    heightLocal = up->localPosition().y - down->localPosition().y;
}

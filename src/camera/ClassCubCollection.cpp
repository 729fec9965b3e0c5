#include "camera/ClassCubCollection.h"

#include "camera/ClassCubFon.h"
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

void ClassCubCollection::start() {
    cubes_.clear();
    for (ClassCubFon* cube : object()->getBehavioursInChildren<ClassCubFon>(true))
        cubes_.emplace_back(cube);
}

void ClassCubCollection::fixedUpdate() {
    for (const px::Handle<ClassCubFon>& handle : cubes_)
        if (ClassCubFon* cube = handle.get(); cube && cube->isActiveAndEnabled())
            cube->drift();
}

void ClassCubCollection::measure() {
    const px::Object* up = pointUp.get();
    const px::Object* down = pointDown.get();
    if (!up || !down)
        return;
    heightGlobal = up->position().y - down->position().y;
    heightLocal = up->localPosition().y - down->localPosition().y;
}

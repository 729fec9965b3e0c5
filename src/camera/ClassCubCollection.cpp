/*
 * Moves the cubes of one wall section from a single fixed-step walk over raw pointers. Each cube
 * stores its section and slot, which join and leave keep in step with the list.
 */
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

void ClassCubCollection::fixedUpdate() {
    for (ClassCubFon* cube : cubes_.list)
        cube->drift();
}

void ClassCubCollection::onDestroy() {
    // Clears the cubes' links back, so a cube disabled later does not call into a destroyed
    // section.
    for (ClassCubFon* cube : cubes_.list)
        cube->place_.clear();
    cubes_.list.clear();
}

void ClassCubCollection::join(ClassCubFon& cube) {
    if (cube.place_.section)
        cube.place_.section->leave(cube);
    cube.place_.section = this;
    cube.place_.slot = cubes_.list.size();
    cubes_.list.push_back(&cube);
}

void ClassCubCollection::leave(ClassCubFon& cube) {
    const size_t slot = cube.place_.slot;
    if (cube.place_.section != this || slot >= cubes_.list.size() || cubes_.list[slot] != &cube)
        return;
    // The last cube fills the gap, so removal takes constant time but changes the order: leaving
    // slot 1 of A, B, C, D gives A, D, C.
    cubes_.list[slot] = cubes_.list.back();
    cubes_.list[slot]->place_.slot = slot;
    cubes_.list.pop_back();
    cube.place_.clear();
}

void ClassCubCollection::measure() {
    const px::Object* up = pointUp.get();
    const px::Object* down = pointDown.get();
    if (!up || !down)
        return;
    heightGlobal = up->position().y - down->position().y;
    heightLocal = up->localPosition().y - down->localPosition().y;
}

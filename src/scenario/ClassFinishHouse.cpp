/*
 * Sizes and lights a house for a given track height. The activation runs in a fixed order: the
 * wall is placed first, the floors start from the wall's lower end, and the black circle goes on
 * the last floor built. The list of built floors links these steps and also lets a second
 * activation clear the earlier copies. Lighting is a separate step, which swaps the black circle
 * for the light, the ray and the stars.
 */
#include "scenario/ClassFinishHouse.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassFinishHouse) {
    PX_FIELD(stena);
    PX_FIELD(etazh);
    PX_FIELD(lamp);
    PX_FIELD(stepEtazh);
    PX_FIELD(startYStena);
    PX_FIELD(lightLamp);
    PX_FIELD(ray);
    PX_FIELD(blackCircle);
    PX_FIELD(starsEffect);
    PX_FIELD(etazhMaterials);
    PX_OP(setLight);
}

void ClassFinishHouse::start() {
    if (px::Object* light = lightLamp.get())
        light->setActive(false);
}

void ClassFinishHouse::activate(float height, int numGroup) {
    placeWall(height);
    buildFloors(height, numGroup);
    placeLampAndCircle(height);
}

void ClassFinishHouse::placeWall(float height) {
    px::Object* wall = stena.get();
    if (!wall)
        return;
    // The wall runs from twice this depth below zero up to the track's height. With height 40 and
    // startYStena -5 the half height is 25 and the centre 15, so it spans -10 to 40.
    const float below = std::fabs(startYStena);
    glm::vec3 scale = wall->localScale();
    scale.y = height * 0.5f + below;
    wall->setLocalScale(scale);
    glm::vec3 position = wall->localPosition();
    position.y = height * 0.5f - below;
    wall->setLocalPosition(position);
}

void ClassFinishHouse::buildFloors(float height, int numGroup) {
    px::Object* first = etazh.get();
    px::Object* wall = stena.get();
    if (!first || !wall)
        return;
    removeBuiltFloors();
    // The centre less the half height is the wall's lower end, so the wall must already be placed.
    float y = wall->localPosition().y - wall->localScale().y;
    glm::vec3 position = first->localPosition();
    position.y = y;
    first->setLocalPosition(position);
    // Painted before it is cloned, so the copies are made from a floor that has the group's
    // material.
    paintFloor(*first, numGroup);
    arrEtazh.push_back(first->handle());
    // A step of zero or less would never bring y up to the height, and the loop below would not
    // end. The negated test also catches a NaN.
    if (!(stepEtazh > 0.0f)) {
        px::logWarning("ClassFinishHouse", "activate", "stepEtazh", stepEtazh, "problem",
                       "the step between floors is not above zero; one floor only");
        return;
    }
    // The test comes before the step, so the last floor stands at the height or less than one step
    // above it. From -10 to 40 with a step of 10 the copies stand at 0, 10, 20, 30 and 40.
    while (y < height) {
        y += stepEtazh;
        px::Object* floor = world().clone(first, first->parent());
        if (!floor)
            break;
        floor->setLocalPosition({0.0f, y, 0.0f});
        arrEtazh.push_back(floor->handle());
    }
}

// A house placed again (the same level scene plays the group once more) starts from its one
// authored floor, not from the floors of the last time.
void ClassFinishHouse::removeBuiltFloors() {
    px::Object* first = etazh.get();
    for (const auto& handle : arrEtazh)
        if (px::Object* floor = handle.get(); floor && floor != first)
            world().destroy(floor);
    arrEtazh.clear();
}

void ClassFinishHouse::paintFloor(px::Object& floor, int numGroup) const {
    if (numGroup == -1)
        return;
    // Groups count from 1 and materials from 0, while -1 above means no group and keeps the
    // authored look without a warning.
    const int index = numGroup - 1;
    if (index < 0 || index >= int(etazhMaterials.size())) {
        px::logWarning("ClassFinishHouse", "activate", "numGroup", numGroup, "problem",
                       "no floor material for the group; the floors keep theirs");
        return;
    }
    for (px::MeshRenderer* renderer : floor.getBehavioursInChildren<px::MeshRenderer>(true))
        renderer->setMaterial(0, etazhMaterials[size_t(index)]);
}

void ClassFinishHouse::placeLampAndCircle(float height) {
    if (px::Object* l = lamp.get()) {
        glm::vec3 position = l->localPosition();
        // The y scale is half the lamp's height, so its top ends level with the track's: at height
        // 40 and scale 2 the centre is at 38.
        position.y = height - l->localScale().y;
        l->setLocalPosition(position);
    }
    px::Object* circle = blackCircle.get();
    px::Object* last = arrEtazh.empty() ? nullptr : arrEtazh.back().get();
    if (!circle || !last)
        return;
    glm::vec3 position = last->localPosition();
    // Raised by the floor's y scale and 0.1 more, so the circle does not lie in the same plane as
    // the floor's top.
    position.y += last->localScale().y + 0.1f;
    circle->setLocalPosition(position);
}

void ClassFinishHouse::setLight() {
    if (px::Object* l = lamp.get())
        if (px::MeshRenderer* renderer = l->getBehaviour<px::MeshRenderer>())
            px::Tweens::materialColor(renderer, glm::vec4(1.0f), 0.1f);
    for (px::Object* shown : {lightLamp.get(), ray.get(), starsEffect.get()})
        if (shown)
            shown->setActive(true);
    if (px::Object* circle = blackCircle.get())
        circle->setActive(false);
}

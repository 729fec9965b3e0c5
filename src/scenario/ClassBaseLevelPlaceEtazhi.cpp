/*
 * Stacks floors from curPosEtazh upwards until they reach the track's top, then fits the wall to
 * them. The first track comes through activate, which numbers the authored floors before cloning
 * more; later tracks come through trackBuilt and run the same fill again. curPosEtazh is the place
 * of the next floor and is kept between passes, so growth goes on where it stopped.
 */
#include "scenario/ClassBaseLevelPlaceEtazhi.h"

#include <cmath>

#include "camera/ClassCamera.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "scenario/ClassEtazh.h"

PX_REGISTER(ClassBaseLevelPlaceEtazhi) {
    PX_FIELD(needHeight);
    PX_FIELD(stepEtazh);
    PX_FIELD(prefabEtazh);
    PX_FIELD(curPosEtazh);
    PX_FIELD(indUpForShow);
    PX_FIELD(indDownForHide);
    PX_FIELD(numEtazh);
    PX_FIELD(target);
    PX_FIELD(upEtazh);
    PX_FIELD(downEtazh);
    PX_FIELD(firstEnazh);
    PX_FIELD(stena);
    PX_FIELD(arrEtazh);
    PX_FIELD(isLookOnTrubs);
    PX_FIELD(lastTargetPosY);
}

void ClassBaseLevelPlaceEtazhi::setLimitsLook(Limits limits) {
    if (isNeedActivate)
        ClassBasePlace::setLimitsLook(limits);
}

void ClassBaseLevelPlaceEtazhi::activate(px::Behaviour* e) {
    // Returning before the base call leaves isActivated_ false, so every later track arrives here
    // again instead of in trackBuilt.
    if (!isNeedActivate)
        return;
    ClassBasePlace::activate(e);
    needHeight = trackTopHeight(e);
    if (ClassCamera::Camera)
        target = ClassCamera::Camera->object();
    if (ClassEtazh* first = firstEnazh.get())
        curPosEtazh = first->object()->localPosition();
    createCurrentEtazhes();
    // A height of zero, as when no track is found, leaves the authored floors numbered and the
    // wall untouched.
    if (needHeight > 0.0f)
        crealeDopEtazhes();
}

// The floors authored in the place come first, in their scene order.
void ClassBaseLevelPlaceEtazhi::createCurrentEtazhes() {
    // The order of the children decides the stacking, not their heights: each floor is moved to
    // curPosEtazh.
    for (px::Object* child : object()->children())
        if (ClassEtazh* floor = child->getBehaviour<ClassEtazh>())
            createNewEtazh(floor, false);
}

void ClassBaseLevelPlaceEtazhi::crealeDopEtazhes() {
    // A step of zero or less would never reach the height: the floors stop where they are.
    if (!(stepEtazh > 0.0f)) {
        px::logWarning("ClassBaseLevelPlaceEtazhi", "crealeDopEtazhes", "stepEtazh", stepEtazh,
                       "problem", "the step between floors is not above zero; no floors added");
    } else {
        // From 0 with a step of 3 and a height of 10, floors land at 0, 3, 6 and 9 and the next
        // place is 12. If the height later grows to 14, one more floor is added at 12.
        while (curPosEtazh.y < needHeight)
            createNewEtazh(nullptr, true);
    }
    setPositionStena();
}

void ClassBaseLevelPlaceEtazhi::setPositionStena() {
    if (arrEtazh.empty())
        return;
    upEtazh = arrEtazh.back();
    downEtazh = arrEtazh.front();
    px::Object* wall = stena.get();
    ClassEtazh* up = upEtazh.get();
    ClassEtazh* down = downEtazh.get();
    if (!wall || !up || !down)
        return;
    const float upY = up->object()->localPosition().y;
    const float downY = down->object()->localPosition().y;
    glm::vec3 position = wall->localPosition();
    // Floors at 0 and 9 put the wall at 4.5 with a height scale of 9, which spans them if the wall
    // is one unit tall and centred on its origin.
    position.y = (upY + downY) * 0.5f;
    wall->setLocalPosition(position);
    // The wall spans from the first floor to the last; a wall over a single floor keeps no
    // height rather than turning inside out.
    glm::vec3 scale = wall->localScale();
    scale.y = std::fabs(downY - upY);
    wall->setLocalScale(scale);
}

void ClassBaseLevelPlaceEtazhi::createNewEtazh(ClassEtazh* curEtazh, bool isCreateNew) {
    if (!curEtazh && isCreateNew) {
        px::Object* floor = world().cloneTemplate(prefabEtazh.path, object());
        curEtazh = floor ? floor->getBehaviour<ClassEtazh>() : nullptr;
        if (!curEtazh) {
            px::logWarning("ClassBaseLevelPlaceEtazhi", "createNewEtazh", "prefabEtazh",
                           prefabEtazh.path, "problem", "the floor template has no floor");
            // The height still rises, so a broken template cannot hold the loop.
            curPosEtazh.y += stepEtazh;
            return;
        }
    }
    if (!curEtazh)
        return;
    curEtazh->object()->setLocalPosition(curPosEtazh);
    arrEtazh.push_back(curEtazh);
    // Raised before it is passed on, so numbering that starts from 0 gives the first floor 1,
    // while indInArray counts from 0.
    ++numEtazh;
    curEtazh->initOnLevel(numEtazh);
    curEtazh->indInArray = int(arrEtazh.size()) - 1;
    curPosEtazh.y += stepEtazh;
}

float ClassBaseLevelPlaceEtazhi::trackTopHeight(px::Behaviour* track) const {
    auto* creator = dynamic_cast<ClassLookOnTrubs*>(track);
    if (!creator && ClassComplexManager::ComplexManager)
        creator = ClassComplexManager::ComplexManager->currentTrack.get();
    if (!creator)
        return 0.0f;
    // Goes through world space because the track and the place may stand apart. With no turning or
    // scaling, a track at height 5 that needs 20 tops out at 25, which is 27 for a place at -2.
    const glm::vec3 top = creator->object()->transformPoint({0.0f, creator->needHeight, 0.0f});
    return object()->inverseTransformPoint(top).y;
}

// The column grows one track at a time; the floors follow it up.
void ClassBaseLevelPlaceEtazhi::trackBuilt(px::Behaviour* track) {
    if (!isNeedActivate)
        return;
    const float top = trackTopHeight(track);
    // Floors are only ever added: a top that is no higher, or the 0 of a missing track, changes
    // nothing.
    if (top <= needHeight)
        return;
    needHeight = top;
    crealeDopEtazhes();
}

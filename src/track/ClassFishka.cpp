/*
 * Holds the shared state and default reactions of an item on a pipe. An item learns its pipe
 * either from placeOnTrub, which also records the span it covers, or in start from its parent. The
 * empty methods are hooks for derived items such as ClassPila and ClassMagnitFishka, and
 * onTriggerExit turns a raw collider event into the triggerHeroExit hook.
 */
#include "track/ClassFishka.h"

#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassFishka) {
    PX_FIELD(isNeedFindFreePos);
    PX_FIELD(isAllowIfModeProfi);
    PX_FIELD(isAllowDefouldSounds);
    PX_FIELD(isHideOnMoveUp);
    PX_FIELD(isHideOnMoveDown);
    PX_FIELD(arrIncomplatibleNames);
    PX_FIELD(isSafe);
    PX_FIELD(realScale);
    PX_FIELD(myTruba);
}

void ClassFishka::start() {
    Super::start();
    // A pipe already given by placeOnTrub is kept; the parent is only a fallback.
    if (!myTruba && object()->parent())
        myTruba = ClassTruba::kindOf(*object()->parent());
}

void ClassFishka::playDefouldSound() {}
void ClassFishka::stopDefouldSound() {}
void ClassFishka::setPlayDefouldSoundAllow(bool) {}
void ClassFishka::heroStopOnMyTruba(ClassHeroGameAnimations*) {}
void ClassFishka::setAction() {}
void ClassFishka::fixedUpdate() {}
void ClassFishka::heroTouched(ClassHeroGameAnimations*, px::Object*) {}
void ClassFishka::triggerHeroExit(ClassHeroGameAnimations*) {}
void ClassFishka::onDestroy() {}

// The span is in the parent's local units: centre 0.3, Y scale 0.2 and factor 0.5 give half 0.1,
// so yDownUp is 0.2 to 0.4. It isn't refreshed if the item moves later.
void ClassFishka::placeOnTrub(ClassTruba* myParentTruba) {
    myTruba = myParentTruba;
    float centre = object()->localPosition().y;
    float half = object()->localScale().y * halfExtentFactor();
    yDownUp = {centre - half, centre + half};
}

// The argument has no effect here. With no manager the move counts as upward, so isHideOnMoveUp
// alone then decides.
bool ClassFishka::getIsIgnorActiveDeactiveFishka(bool) {
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    bool down = manager && manager->isModeMoveToDown;
    return (isHideOnMoveDown && down) || (isHideOnMoveUp && !down);
}

void ClassFishka::setActiveFishkaOnChangedCoursMove(bool isActive) {
    object()->setActive(isActive);
}

void ClassFishka::onTriggerExit(px::Collider& other) {
    if (other.object()->tag() != "heroTrigger")
        return;
    if (auto* hero = other.object()->getBehaviourInParent<ClassHeroGameAnimations>())
        triggerHeroExit(hero);
}

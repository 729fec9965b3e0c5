/*
 * Holds the behaviour shared by pipes, above all the placing of items, and leaves many hooks empty
 * for the kinds to fill. A random placement picks a height, tests it against arrBusyY, searches
 * from the centre if it is taken, then clones the item and reserves its height. Both
 * createAndPlace forms end in attachItem, which hands the item over through placeOnTrub. Heights
 * are local to the pipe, so gaps and sizes are divided by its Y scale before they are compared.
 */
#include "track/ClassTruba.h"

#include <algorithm>
#include <cmath>

#include "generation/StructFishka.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "track/ClassFishka.h"

ClassTruba* ClassTruba::kindOf(const px::Object& pipe) {
    return pipe.getBehaviour<ClassTruba>();
}

PX_REGISTER(ClassTruba) {
    PX_FIELD(indInArray);
    PX_FIELD(stepsForFishkas);
    PX_FIELD(isOutFormArray);
    PX_FIELD(isDestroyOnStart);
    PX_FIELD(isSafeTruba);
    PX_FIELD(isCalculatedScores);
    PX_FIELD(isInversCalkulatedScores);
    PX_FIELD(isAllowDefouldSounds);
    PX_FIELD(isFirstOnLevel);
    PX_FIELD(scaleYtruba);
    PX_FIELD(arrIncomplatibleNames);
    PX_FIELD(isMoveMode);
    PX_FIELD(isMovePaused);
    PX_FIELD(zazorF);
}

void ClassTruba::awake() {}

void ClassTruba::start() {
    Super::start();
    if (isDestroyOnStart)
        startRoutine(destroyAfterOneStep());
}

// The pipe outlives start by one fixed step, so it can still be found during that time.
px::Routine ClassTruba::destroyAfterOneStep() {
    co_await px::nextFixedStep();
    world().destroy(object());
}

void ClassTruba::removeAllFish() {
    for (ClassFishka* f : object()->getBehavioursInChildren<ClassFishka>())
        world().destroy(f->object());
}

void ClassTruba::heroLeave() {}
void ClassTruba::setMoveBeton(ClassTruba*) {}
void ClassTruba::setRedOverMoveBeton(ClassTruba*) {}
void ClassTruba::fixedUpdate() {}
void ClassTruba::playDefouldSound() {}
void ClassTruba::stopDefouldSound() {}
void ClassTruba::setPlayDefouldSoundAllow(bool) {}
void ClassTruba::startToSafe() {
    isSafeTruba = true;
}
void ClassTruba::triggerHeroEnter(ClassHeroGameAnimations*) {}
void ClassTruba::heroTouched() {}

// Records the pipe's height as it is at this call; a later changeScaleToUpY does not refresh
// scaleYtruba.
void ClassTruba::initOnLevel(ClassTruba*, bool) {
    scaleYtruba = object()->localScale().y;
}

bool ClassTruba::getIsAllowDist(float y) const {
    if (arrBusyY.empty())
        return true;
    float nearest = INFINITY;
    for (float taken : arrBusyY)
        nearest = std::min(nearest, std::fabs(y - taken));
    // zazorF is divided by the pipe's scale to become a local gap: 2.5 on a pipe of scale 10 is
    // 0.25. With an item at 0.1, a height of 0.3 is refused and 0.4 is allowed.
    return !(nearest < zazorF / object()->localScale().y);
}

// Tries startY itself, then moves on in small steps until a height is free or the range ends.
// cours gives the direction and must be 1 or -1, since with 0 a taken start would be tried
// forever.
float ClassTruba::getAllowLocalY(float startY, int cours, float minY, float maxY) const {
    const float step = 0.05f / object()->localScale().y;
    // A zero scale gives an infinite step and a negative one a step that runs backwards; both
    // count as no free height.
    if (!(step > 0.0f) || !std::isfinite(step))
        return kNoFreeHeight;
    // The walk is bounded by the range: at most (maxY - minY) / step + 1 tries.
    while (startY >= minY && startY <= maxY) {
        if (getIsAllowDist(startY))
            return startY;
        startY += step * float(cours);
    }
    return kNoFreeHeight;
}

ClassFishka* ClassTruba::createAndPlace(const StructFishka& structFishka) {
    px::Object* prototype = world().assetProvider() ? world().assetProvider()->templatePrototype(
                                                          world(), structFishka.fishka.path)
                                                    : nullptr;
    ClassFishka* model = prototype ? prototype->getBehaviour<ClassFishka>() : nullptr;
    if (!model) {
        px::logError("ClassTruba", "createAndPlace", "fishka", structFishka.fishka.path, "problem",
                     "not an item template");
        return nullptr;
    }
    const float pipeScale = object()->localScale().y;
    // The item's size as a share of the pipe; a positive realScale on the template replaces its Y
    // scale here.
    scaleYFishka = prototype->localScale().y / pipeScale;
    if (model->realScale > 0)
        scaleYFishka = model->realScale / pipeScale;
    // The item's origin stays its whole scaled size away from both ends. An item of size 1 on a
    // pipe of scale 10 gives 0.1, so heights run from -0.4 to 0.4.
    const float minY = scaleYFishka - 0.5f;
    const float maxY = 0.5f - scaleYFishka;
    px::Random& random = px::Random::generation();
    float y = random.range(minY, maxY);
    if (model->isNeedFindFreePos && !getIsAllowDist(y)) {
        int cours = random.value() > 0.5f ? 1 : -1;
        // The search starts at the centre, not at the refused height, and tries the other
        // direction only if the first finds nothing. With scale 10, zazorF 2.5 and an item at 0.1,
        // going up ends near 0.35 and going down near -0.15.
        y = getAllowLocalY(0, cours, minY, maxY);
        if (y == kNoFreeHeight)
            y = getAllowLocalY(0, -cours, minY, maxY);
    }
    if (y == kNoFreeHeight)
        return nullptr;
    ClassFishka* item = attachItem(structFishka, y, true);
    // Only items that need a free place reserve one; the others neither test the gap nor block
    // later items.
    if (item && model->isNeedFindFreePos)
        arrBusyY.push_back(y);
    return item;
}

bool ClassTruba::createAndPlace(const StructFishka& structFishka, bool /*isInCenter*/) {
    return attachItem(structFishka, 0.0f, false) != nullptr;
}

ClassFishka* ClassTruba::attachItem(const StructFishka& structFishka, float y,
                                    bool takePipeRotation) {
    px::Object* clone = world().cloneTemplate(structFishka.fishka.path);
    if (!clone)
        return nullptr;
    // Rotation is copied before the clone joins the pipe, and the position is set after, because y
    // is a height in the pipe's own space.
    if (takePipeRotation)
        clone->setRotation(object()->rotation());
    clone->setParent(object(), true);
    clone->setLocalPosition({0.0f, y, 0.0f});
    auto* item = clone->getBehaviour<ClassFishka>();
    if (!item) {
        px::logError("ClassTruba", "createAndPlace", "fishka", structFishka.fishka.path, "problem",
                     "the clone has no item behaviour");
        // The clone is already a child of the pipe here, so it is removed rather than left there
        // as a stray object.
        world().destroy(clone);
        return nullptr;
    }
    // The hide flags are set before placeOnTrub, so the item already has them when it is told its
    // pipe.
    item->isHideOnMoveUp = structFishka.isHideOnMoveUp;
    item->isHideOnMoveDown = structFishka.isHideOnMoveDown;
    item->placeOnTrub(this);
    return item;
}

bool ClassTruba::getIsExistFishkaNames(const std::vector<std::string>& arrNames) const {
    // The names are compared with the items' tags, not with their object names.
    for (ClassFishka* f : object()->getBehavioursInChildren<ClassFishka>(true))
        if (std::find(arrNames.begin(), arrNames.end(), f->object()->tag()) != arrNames.end())
            return true;
    return false;
}

bool ClassTruba::getIsAllowThisFishka(const std::string& tagFishka) const {
    // An empty list of incompatible tags allows every item.
    return std::find(arrIncomplatibleNames.begin(), arrIncomplatibleNames.end(), tagFishka) ==
           arrIncomplatibleNames.end();
}

void ClassTruba::changeScaleToUpY(float yUp) {
    px::Object* o = object();
    glm::vec3 p = o->localPosition();
    glm::vec3 s = o->localScale();
    float bottom = p.y - s.y * 0.5f;
    // The bottom is half the scale below the origin. A pipe at 2 with scale 4 has its bottom at 0,
    // so yUp 6 gives scale 6 and origin 3. A yUp under the bottom gives height 0 instead of a
    // flipped pipe.
    float height = std::max(0.0f, yUp - bottom);
    o->setLocalScale({s.x, height, s.z});
    o->setLocalPosition({p.x, bottom + height * 0.5f, p.z});
}

/*
 * Puts items on freshly made pipes and later shows or hides them. The step scheme runs one pass
 * per step a pipe counts for, each advancing the table's counters and placing at most one item,
 * while the overload for the final pipe leaves the counters alone. Direction-marked items follow
 * the climb events from the first delayed update until onDestroy. The static functions work on the
 * column's current track and do nothing when there is none.
 */
#include "generation/ClassCreatorFishkasRnd.h"

#include <algorithm>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassFishka.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassCreatorFishkasRnd) {
    PX_FIELD(arrStructFishka);
    PX_FIELD(countSteps);
    PX_FIELD(isShellAlwaysActive);
}

void ClassCreatorFishkasRnd::calculateStartStep() {
    std::vector<StructFishka>* table = fishkaTable();
    if (!table)
        return;
    for (StructFishka& record : *table) {
        record.calculateStartStep();
        ClassFishka* model = modelOf(record);
        // Copied after the first step is drawn, so later changes to the table's record do not
        // reach it. If several kinds match, the last one in the table stays.
        if (model && isOfClass(model->type(), "ClassTarakan"))
            starStructFishka = record;
    }
}

void ClassCreatorFishkasRnd::createFishkas(ClassTruba* truba) {
    std::vector<StructFishka>* table = fishkaTable();
    if (!truba || !truba->isAlive() || !table)
        return;
    // With countSteps 1 and stepsForFishkas 3 the pipe gets 1 + 3 - 1 = 3 passes; a
    // stepsForFishkas of 0 or 1 leaves just countSteps.
    counterSteps = countSteps;
    if (truba->stepsForFishkas >= 2)
        counterSteps += truba->stepsForFishkas - 1;
    for (; counterSteps > 0; --counterSteps)
        placeInOnePass(*truba, *table);
}

void ClassCreatorFishkasRnd::placeInOnePass(ClassTruba& truba, std::vector<StructFishka>& table) {
    for (StructFishka& record : table)
        ++record.counterStep;
    for (size_t i = 0; i < table.size(); ++i) {
        // Placing comes after the permission test and may itself fail; then the next kind gets its
        // chance in the same pass. A kind is booked only once its item really is on the pipe.
        if (!isAllowedOn(table[i], truba) || !truba.createAndPlace(table[i]))
            continue;
        table[i].create();
        // The record must be booked before this, since afterwards index i holds the next kind. The
        // loop cannot go on either, hence the return.
        std::rotate(table.begin() + std::ptrdiff_t(i), table.begin() + std::ptrdiff_t(i) + 1,
                    table.end());
        return;
    }
}

bool ClassCreatorFishkasRnd::isAllowedOn(const StructFishka& record, ClassTruba& truba) const {
    if (!record.isDueOnStepScheme())
        return false;
    // A pipe's height is its local Y scale: with minTrubaSize 3 a pipe of 2.5 is refused and one
    // of 3 passes.
    if (truba.object()->localScale().y < float(record.minTrubaSize))
        return false;
    ClassFishka* model = modelOf(record);
    if (!model)
        return false;
    if (!truba.getIsAllowThisFishka(model->object()->tag()))
        return false;
    // The first-aid kit has its own placement and never comes by the step scheme.
    if (isOfClass(model->type(), "ClassAptechka"))
        return false;
    return !truba.getIsExistFishkaNames(model->arrIncomplatibleNames);
}

// The unnamed flag only selects this overload. Neither the step counters nor the size and
// compatibility tests of isAllowedOn apply here, and no record is booked, so several kinds can
// land on the same pipe.
void ClassCreatorFishkasRnd::createFishkas(ClassTruba* truba, bool /*isLastTruba*/) {
    std::vector<StructFishka>* table = fishkaTable();
    if (!truba || !truba->isAlive() || !table)
        return;
    for (const StructFishka& record : *table)
        if (record.isCreateOnLastTruba && !record.isDeactivate)
            truba->createAndPlace(record, true);
}

void ClassCreatorFishkasRnd::activateNewAlgoritm(ClassCreatorTrubsRnd* trackNewAlgoritm) {
    ClassCreatorFishkasRnd* placer = trackNewAlgoritm && trackNewAlgoritm->isAlive()
                                         ? trackNewAlgoritm->creatorFishkasRnd.get()
                                         : nullptr;
    if (!placer) {
        px::logError("ClassCreatorFishkasRnd", "activateNewAlgoritm", "problem",
                     "the next track has no item placer; the current items go on");
        return;
    }
    // The owner must be set before the restart, because calculateStartStep finds its records
    // through fishkaTable. The table used is the placer's own array, even if that placer has
    // itself taken over another one.
    tableOwner_ = placer;
    calculateStartStep();
}

void ClassCreatorFishkasRnd::startSettingsForFishkas(int typePlace) {
    startRoutine(showHideAfterOneStep(typePlace == ClassSharePrefs::PLACE_HOLE));
}

px::Routine ClassCreatorFishkasRnd::showHideAfterOneStep(bool isMoveDown) {
    co_await px::nextFixedStep();
    showHideFish(isMoveDown);
    // The flag keeps a second call of startSettingsForFishkas from subscribing twice, and tells
    // onDestroy whether there is a callback to remove.
    if (!isSubscribedToDirection_) {
        NotificationCenter::GetI()->addCallback(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED,
                                                this,
                                                &ClassCreatorFishkasRnd::onMoveDirectionStarted);
        isSubscribedToDirection_ = true;
    }
}

// A climb started: its direction is the hero manager's until the level player holds it.
void ClassCreatorFishkasRnd::onMoveDirectionStarted(px::Behaviour*) {
    // Without a hero manager the climb counts as going up.
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    showHideFish(manager && manager->isModeMoveToDown);
}

void ClassCreatorFishkasRnd::onDestroy() {
    if (isSubscribedToDirection_)
        NotificationCenter::GetI()->removeCallback(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED,
                                                   this,
                                                   &ClassCreatorFishkasRnd::onMoveDirectionStarted);
    isSubscribedToDirection_ = false;
    Super::onDestroy();
}

void ClassCreatorFishkasRnd::showHideFish(bool isMoveDown) {
    // Hidden items are searched too, otherwise one hidden for a way down could never be brought
    // back for the way up.
    for (ClassFishka* item : trackRoot()->getBehavioursInChildren<ClassFishka>(true)) {
        if (!item->isHideOnMoveDown && !item->isHideOnMoveUp)
            continue;
        // An item marked only for down is hidden going down and shown going up; one with both
        // marks is hidden either way.
        const bool hidden =
            (isMoveDown && item->isHideOnMoveDown) || (!isMoveDown && item->isHideOnMoveUp);
        item->setActiveFishkaOnChangedCoursMove(!hidden);
    }
}

std::vector<StructFishka>* ClassCreatorFishkasRnd::fishkaTable() {
    if (!tableOwner_.isSet())
        return &arrStructFishka;
    ClassCreatorFishkasRnd* owner = tableOwner_.get();
    return owner ? &owner->arrStructFishka : nullptr;
}

ClassFishka* ClassCreatorFishkasRnd::modelOf(const StructFishka& record) const {
    px::World& w = world();
    px::Object* prototype =
        w.assetProvider() ? w.assetProvider()->templatePrototype(w, record.fishka.path) : nullptr;
    return prototype ? prototype->getBehaviour<ClassFishka>() : nullptr;
}

bool ClassCreatorFishkasRnd::isOfClass(const px::TypeInfo* type, const std::string& className) {
    const px::TypeInfo* wanted = px::TypeRegistry::get().find(className);
    return type && wanted && type->isA(wanted);
}

// The track is the creator's object, the placer's parent.
px::Object* ClassCreatorFishkasRnd::trackRoot() const {
    return object()->parent() ? object()->parent() : object();
}

namespace {
// The track being played, and its item placer: none outside the level column.
ClassCreatorTrubsRnd* currentTrack() {
    ClassComplexManager* column = ClassComplexManager::ComplexManager;
    return column ? column->currentTrack.get() : nullptr;
}

bool isShellKept(const ClassCreatorTrubsRnd& track, const ClassFishka& item) {
    const ClassCreatorFishkasRnd* placer = track.creatorFishkasRnd.get();
    return placer && placer->isShellAlwaysActive &&
           ClassCreatorFishkasRnd::isOfClass(item.type(), "ClassShell");
}
}  // namespace

void ClassCreatorFishkasRnd::SetAllActiveOrDeactive(const px::TypeInfo* type, bool isActive) {
    ClassCreatorTrubsRnd* track = currentTrack();
    if (!track || !type)
        return;
    for (ClassFishka* item : track->object()->getBehavioursInChildren<ClassFishka>(true)) {
        if (!item->type()->isA(type))
            continue;
        if (!isActive && isShellKept(*track, *item))
            continue;
        if (item->getIsIgnorActiveDeactiveFishka(isActive))
            continue;
        item->object()->setActive(isActive);
    }
}

void ClassCreatorFishkasRnd::SetActiveTypeFishInDeactiveTrubs(const px::TypeInfo* type) {
    ClassCreatorTrubsRnd* track = currentTrack();
    if (!track || !type)
        return;
    for (ClassFishka* item : track->object()->getBehavioursInChildren<ClassFishka>(true)) {
        if (!item->type()->isA(type))
            continue;
        // Only the direct parent counts as the pipe, and its own flag is read rather than the
        // state of its ancestors, so hiding the whole track does not make its pipes count as
        // hidden.
        px::Object* pipe = item->object()->parent();
        if ((pipe && !pipe->activeSelf()) || isShellKept(*track, *item))
            item->object()->setActive(true);
    }
}

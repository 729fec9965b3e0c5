/*
 * Builds the column of levels and moves through it. activateFirstTrack must come first, since it
 * sets nextTrack, on which addNewJumper stacks each further level. setNextTrack then steps
 * indCurJumper upwards and has a new level stacked when the newest one is reached, while
 * dropOldJumpers trims the list from the bottom. currentTrack is the level being played, nextTrack
 * and lastJumper are the top of the stack, and isStopCreateJumpers ends the growth for good.
 */
#include "generation/ClassComplexManager.h"

#include <cmath>

#include "camera/ClassCubFonController.h"
#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassJumpersGenerator.h"
#include "generation/ClassTrubaJumper.h"
#include "generation/TrackNameMarkers.h"
#include "modes/ClassLevelManagerRnd.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "scenario/ClassHouseActivating.h"
#include "scenario/ClassLevelPlayer.h"
#include "scenario/ClassMoveToJumper.h"

ClassComplexManager* ClassComplexManager::ComplexManager = nullptr;

PX_REGISTER(ClassComplexManager) {
    PX_FIELD(arrJumpers);
    PX_FIELD(jumpersGenerator);
    PX_FIELD(indCurJumper);
    PX_FIELD(numGroup);
    PX_FIELD(allDist);
    PX_FIELD(currentTrack);
    PX_FIELD(firstJumper);
    PX_FIELD(houseActivating);
    PX_FIELD(isStopCreateJumpers);
    PX_FIELD(nameCurrentLumper);
    PX_FIELD(matBeton);
    PX_FIELD(nextTrack);
    PX_FIELD(lastJumper);
}

namespace {
// The run report tells which level is played and on which track: the current track's level
// number and its template's name.
[[maybe_unused]] const bool gReportSection = [] {
    // The lambda runs when a report is made, so it looks the column up afresh each time; with no
    // column or no current track it writes neither value.
    px::Report::addSection("level", [](px::ReportValue& report) {
        const ClassComplexManager* column = ClassComplexManager::ComplexManager;
        const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
        if (!track)
            return;
        report["level"] = track->numLevel;
        std::string name = column->nameCurrentLumper;
        // rfind with position 0 matches only at the start of the name, so a "J_" further on is
        // kept.
        if (name.rfind("J_", 0) == 0)
            name = name.substr(2);
        report["track"] = name;
    });
    return true;
}();

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The track's own name, "_" and the jumper's name without its "J_".
std::string trackNameOn(const ClassCreatorTrubsRnd& track, const ClassTrubaJumper& jumper) {
    // A track named "T" on the jumper "J_A" becomes "T_A".
    std::string jumperName = jumper.object()->name();
    if (jumperName.rfind("J_", 0) == 0)
        jumperName = jumperName.substr(2);
    return track.object()->name() + "_" + jumperName;
}

// The climb to the next jumper of a track, when its player has one.
ClassMoveToJumper* moveToJumperOf(const ClassCreatorTrubsRnd* track) {
    // Null when the track, its player or the climb is absent; callers skip the linking in that
    // case.
    ClassLevelPlayer* player = track ? track->player.get() : nullptr;
    return player ? player->object()->getBehaviourInChildren<ClassMoveToJumper>(true) : nullptr;
}
}  // namespace

void ClassComplexManager::awake() {
    ComplexManager = this;
}

void ClassComplexManager::start() {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->addCallback(ClassEventsName::NEED_SHOW_WIN, this, &ClassComplexManager::NEED_SHOW_WIN);
}

void ClassComplexManager::onDestroy() {
    if (ComplexManager == this)
        ComplexManager = nullptr;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::NEED_SHOW_WIN, this,
                            &ClassComplexManager::NEED_SHOW_WIN);
}

void ClassComplexManager::NEED_SHOW_WIN(px::Behaviour*) {
    // Unsubscribed before anything else, so the win is stored and shown once even if the event is
    // posted again. The bus allows removal from inside a handler.
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::NEED_SHOW_WIN, this,
                            &ClassComplexManager::NEED_SHOW_WIN);
    // The finale of a level of the quarter flow: its manager stores the win and shows it.
    if (ClassLevelManagerRnd* manager = ClassLevelManagerRnd::LevelManagerRnd) {
        manager->levelCompleted(ClassSharePrefs::HOUSE_WIN_FULL);
        manager->showWinPanel();
    }
}

void ClassComplexManager::activateFirstTrack(int numLevel, int numGroup_) {
    numGroup = numGroup_;
    // Done before the build, because testStopCreateJumpers at the end may place the house when the
    // first level is also the last.
    if (ClassHouseActivating* house = houseActivating.get())
        house->deactivate();
    ClassJumpersGenerator* generator = jumpersGenerator.get();
    ClassTrubaJumper* jumper = generator ? generator->getNewJumper(numLevel) : nullptr;
    // The column stays without a current track here, though numGroup is already set and the house
    // already deactivated.
    if (!jumper) {
        px::logWarning("ClassComplexManager", "activateFirstTrack", "numLevel", numLevel, "problem",
                       "no jumper for the level; nothing is built");
        return;
    }
    firstJumper = jumper;
    nameCurrentLumper = jumper->object()->name();
    jumper->object()->setActive(true);
    jumper->init();
    // The wall of background cubes stands in the space of the track being climbed.
    if (ClassCubFonController* cubes = ClassCubFonController::GetI())
        if (ClassCreatorTrubsRnd* track = jumper->track.get())
            cubes->object()->setParent(track->object());
    placeFirstJumper(*jumper);
    turnFirstJumper(*jumper);
    giveStartBetonMaterial(*jumper);
    // turnFirstJumper has already applied endRotation, so the end of the turn is signalled
    // directly instead of being waited for.
    jumper->setNotRotateJumper();
    jumper->onEndRotate();

    // With a single level, currentTrack and nextTrack are the same track; they part when the
    // second one is stacked.
    currentTrack = jumper->track;
    jumper->activateTrack();
    adoptTrack(*jumper);
    nextTrack = jumper->track;
    lastJumper = jumper;
    if (ClassCreatorTrubsRnd* track = jumper->track.get())
        allDist += track->needHeight;
    // Taken before the push, so it is the index of the jumper added on the next line: 0 for an
    // empty list.
    indCurJumper = int(arrJumpers.size());
    arrJumpers.push_back(jumper);
    testStopCreateJumpers(*jumper);
}

void ClassComplexManager::placeFirstJumper(ClassTrubaJumper& jumper) {
    px::Object* o = jumper.object();
    o->setParent(object(), false);
    // The rotation is cleared so that turnFirstJumper starts from an unturned pose.
    o->setLocalRotation(kNoRotation);
    o->setLocalPosition({0.0f, kFirstJumperY, 0.0f});
    if (px::Object* column = jumper.startBeton.get())
        column->setActive(true);
}

// The start column keeps standing where it is while the jumper turns, except at a half turn,
// where it turns over with the jumper, set back a little along z.
void ClassComplexManager::turnFirstJumper(ClassTrubaJumper& jumper) {
    px::Object* o = jumper.object();
    px::Object* column = jumper.startBeton.get();
    // Rounded because the angle is a float: 179.9999 must still count as a half turn of 180.
    const int wholeTurn = int(std::lround(jumper.endRotation.x));
    if (!column) {
        o->setLocalEulerAngles(jumper.endRotation);
        return;
    }
    if (wholeTurn != 180 && wholeTurn != -180) {
        // Moved out to the jumper's parent with its world pose kept, then put back after the turn;
        // as a child it would have turned along.
        column->setParent(o->parent(), true);
        o->setLocalEulerAngles(jumper.endRotation);
        column->setParent(o, true);
        return;
    }
    glm::vec3 p = column->localPosition();
    // The shift follows the sign of the turn: 180 takes kStartBetonShift180 off z, -180 adds it.
    p.z += wholeTurn < 0 ? kStartBetonShift180 : -kStartBetonShift180;
    column->setLocalPosition(p);
    o->setLocalEulerAngles(jumper.endRotation);
}

void ClassComplexManager::giveStartBetonMaterial(ClassTrubaJumper& jumper) const {
    px::Object* column = jumper.startBeton.get();
    if (!column)
        return;
    if (auto* renderer = column->getBehaviour<px::MeshRenderer>())
        renderer->setMaterial(0, matBeton);
}

// The track leaves its jumper for the column (keeping its pose) under its level's name.
void ClassComplexManager::adoptTrack(ClassTrubaJumper& jumper) {
    ClassCreatorTrubsRnd* track = jumper.track.get();
    if (!track)
        return;
    // The jumper keeps its handle to the track, but no longer carries it, so later moves of the
    // jumper leave the track in place.
    track->object()->setParent(object(), true);
    track->object()->setName(trackNameOn(*track, jumper));
}

void ClassComplexManager::createSecondTrack() {
    // A column whose first template is the last one has already stopped and gets no second level.
    if (!isStopCreateJumpers)
        stackNextLevel();
}

void ClassComplexManager::stackNextLevel() {
    ClassJumpersGenerator* generator = jumpersGenerator.get();
    ClassTrubaJumper* jumper = generator ? generator->getNewJumper() : nullptr;
    if (!jumper) {
        // The column ran out of templates before a last one: it simply ends here.
        px::logWarning("ClassComplexManager", "stackNextLevel", "problem",
                       "no template for the next level", "then", "the column ends");
        // Set here by hand, since there is no jumper whose name could be tested; no house is
        // placed on this path.
        isStopCreateJumpers = true;
        return;
    }
    addNewJumper(jumper, false);
}

// Stacks a jumper and its track on nextTrack. The order matters: pose first, then the links
// between levels, then the bookkeeping, with lastJumper still meaning the level below until the
// very end. The second parameter has no effect.
void ClassComplexManager::addNewJumper(ClassTrubaJumper* newJumper, bool /*isRemoveLast*/) {
    ClassCreatorTrubsRnd* below = nextTrack.get();
    if (isStopCreateJumpers || !newJumper || !below)
        return;
    px::Object* o = newJumper->object();
    o->setActive(true);
    newJumper->init();
    px::Object* plate = newJumper->yelow.get();
    o->setParent(below->object(), false);
    o->setLocalRotation(kNoRotation);
    // Measured in the space of the track below: a needHeight of 20 and a deltaYScale of 0.5 give y
    // = 20.5. The z cancels the plate's own offset, so a plate at 0.3 puts the jumper at -0.3.
    o->setLocalPosition({newJumper->deltaXpos, below->needHeight + newJumper->deltaYScale,
                         plate ? -plate->localPosition().z : 0.0f});

    // The track takes the turned pose now; the jumper turns itself when the hero reaches it.
    o->setLocalEulerAngles(newJumper->endRotation);
    ClassCreatorTrubsRnd* track = newJumper->track.get();
    // The track is still the jumper's child while endRotation is applied, which turns it too; here
    // it moves to the column with that pose kept.
    if (track)
        track->object()->setParent(object(), true);
    // Turned back only after the track has left, or the track would lose its final pose.
    o->setLocalRotation(kNoRotation);
    if (track && newJumper->isRevers) {
        const float plateHeight = plate ? plate->localScale().y : 0.0f;
        px::Object* t = track->object();
        // A reversed track is moved against its own up axis by its whole length plus the plate: 20
        // and 0.5 make 20.5. Without a plate only the length counts.
        t->translate(-t->up() * (track->needHeight + plateHeight));
    }
    // The climb of the level below can be completed only now that its end is known. The new track
    // gets its start here and its end when the next level is stacked.
    if (ClassMoveToJumper* climbBelow = moveToJumperOf(below)) {
        climbBelow->setStartJumper(lastJumper.get());
        climbBelow->setEndJumper(newJumper);
    }
    if (ClassMoveToJumper* climbOn = moveToJumperOf(track))
        climbOn->setStartJumper(newJumper);

    // If the jumper has no track this becomes null, and later calls return at the first check.
    nextTrack = track;
    if (track) {
        allDist += track->needHeight;
        track->object()->setName(trackNameOn(*track, *newJumper));
    }
    arrJumpers.push_back(newJumper);
    // Runs after the push, so the new jumper counts towards kMaxJumpers.
    dropOldJumpers();

    ClassTrubaJumper* previous = lastJumper.get();
    // Equal angles mean the track does not turn against the one below; the effect offset is made
    // for this case only.
    if (track && previous && previous->globalAngel == newJumper->globalAngel)
        track->createDeltaPosForEffect(o);
    // Put to sleep last, once its pose, name and links are set.
    if (track)
        track->object()->setActive(false);
    testStopCreateJumpers(*newJumper);
    lastJumper = newJumper;
}

void ClassComplexManager::dropOldJumpers() {
    while (arrJumpers.size() > kMaxJumpers) {
        if (ClassTrubaJumper* old = arrJumpers.front().get()) {
            // The track hangs under the column, not under its jumper, so it has to be destroyed
            // separately.
            if (ClassCreatorTrubsRnd* track = old->track.get())
                world().destroy(track->object());
            world().destroy(old->object());
        }
        arrJumpers.erase(arrJumpers.begin());
        // Everything moved down one place, so the index follows: the jumper at 2 is now at 1.
        --indCurJumper;
    }
}

void ClassComplexManager::setNextTrack() {
    ++indCurJumper;
    // Keeps one level ahead: with three jumpers, stepping from 1 to 2 reaches the last index, and
    // a fourth is stacked.
    if (indCurJumper == int(arrJumpers.size()) - 1 && !isStopCreateJumpers)
        stackNextLevel();
    // Checked after the stacking, because dropOldJumpers may have lowered indCurJumper. Past the
    // end there is no current track, while the last jumper's name is kept.
    if (indCurJumper < 0 || indCurJumper >= int(arrJumpers.size())) {
        currentTrack = nullptr;
        return;
    }
    // Cleared one step behind, when the level above has become the current one.
    if (indCurJumper > 0)
        if (ClassTrubaJumper* previous = arrJumpers[size_t(indCurJumper - 1)].get())
            previous->removeElemetns();
    ClassTrubaJumper* current = arrJumpers[size_t(indCurJumper)].get();
    currentTrack = current ? current->track : px::Handle<ClassCreatorTrubsRnd>{};
    nameCurrentLumper = current ? current->object()->name() : std::string();
}

// Called for each jumper that joins the column. The marker in the name ends the growth: the house
// is placed on this jumper, and the flag then blocks stackNextLevel's callers and addNewJumper.
void ClassComplexManager::testStopCreateJumpers(ClassTrubaJumper& jumper) {
    if (!TrackNameMarkers::isLast(jumper.object()->name()))
        return;
    if (ClassHouseActivating* house = houseActivating.get())
        house->placeHouse(&jumper, numGroup);
    isStopCreateJumpers = true;
}

/*
 * Builds a table of counts over many scene loads: each load handles the level that is selected in
 * the store, and static strings carry the text from one load to the next. The camera event starts
 * a pass; one frame later countStars adds the count, and one frame after that nextLevel raises the
 * stored selection and reloads the scene. Past the last level it logs the table instead.
 */
#include "modes/devtools/ClassModulStarCalculating.h"

#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassFlags.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "modes/ClassLevelModeModule.h"
#include "modes/ClassStarsTakedController.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

bool ClassModulStarCalculating::IsFirst = false;
std::string ClassModulStarCalculating::TEXT_LOG = "public static int[] ArrSharaStars = {";
std::string ClassModulStarCalculating::TEXT_LOG_LONG;
bool ClassModulStarCalculating::Is_Activated = false;

PX_REGISTER(ClassModulStarCalculating) {
    PX_FIELD(level);
}

void ClassModulStarCalculating::awake() {
    Is_Activated = true;
    ClassStarsTakedController::IsToolActive = true;
}

// The store is cleared on the first start in the process only. Later loads must find the selection
// that nextLevel saved, or the walk would begin at 0 again.
void ClassModulStarCalculating::start() {
    if (!IsFirst) {
        ClassSharePrefs::ClearAll();
        ClassSharePrefs::LevelSelected(0);
    }
    IsFirst = true;
    NotificationCenter::GetI()->addCallback(
        ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
        &ClassModulStarCalculating::CAMERA_COMES_TO_HERO_TO_START_MOVE);
}

void ClassModulStarCalculating::onDestroy() {
    NotificationCenter::GetI()->removeCallback(
        ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
        &ClassModulStarCalculating::CAMERA_COMES_TO_HERO_TO_START_MOVE);
}

void ClassModulStarCalculating::CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour*) {
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassModulStarCalculating::countStars});
}

// A missing column or track gives a count of 0, so the table still gets an entry and the positions
// of later levels do not shift.
void ClassModulStarCalculating::countStars() {
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    const int count = track ? track->getTarakanCount() : 0;
    const ClassLevelModeModule* module = level.get();
    const int numLevel = module ? module->curLevel : ClassSharePrefs::LevelSelected();
    TEXT_LOG += std::to_string(count) + ", ";
    TEXT_LOG_LONG += "level " + std::to_string(numLevel) + " - " + std::to_string(count) + "\n";
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassModulStarCalculating::nextLevel});
}

void ClassModulStarCalculating::nextLevel() {
    const int next = ClassSharePrefs::LevelSelected() + 1;
    ClassSharePrefs::LevelSelected(next);
    // The selection already holds the raised number here, so it is put back to the last level;
    // returning without a reload ends the walk.
    if (next > ClassFlags::CountLevels) {
        ClassSharePrefs::LevelSelected(ClassFlags::CountLevels);
        px::logInfo("ClassModulStarCalculating", "nextLevel", "result", "ВСЁ!");
        px::logInfo("ClassModulStarCalculating", "nextLevel", "table", TEXT_LOG);
        px::logInfo("ClassModulStarCalculating", "nextLevel", "levels", TEXT_LOG_LONG);
        return;
    }
    world().loadScene(world().sceneName());
}

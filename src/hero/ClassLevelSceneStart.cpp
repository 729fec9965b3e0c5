/*
 * Runs the opening of a level scene. start() sets up sound, music and two event subscriptions,
 * then leaves the rest to a routine that waits one fixed step. That routine picks the level and
 * house, has the hero manager activate the hero, closes his hands on the first pipe, points the
 * camera at him and asks for the level's skin. chooseLevel() has to run first, because the
 * manager, the track lookup and the skin all read curLevel or curHouse. Heroes created later reach
 * the camera through the HERO_CREATING_AND_READYPLAY event.
 */
#include "hero/ClassLevelSceneStart.h"

#include <algorithm>

#include "camera/ClassCamera.h"
#include "camera/ClassControllerLevelsSkin.h"
#include "core/ClassEventsName.h"
#include "core/ClassFPS.h"
#include "core/ClassMusic.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassTrackCollection.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "ui/ClassButtonMusic.h"
#include "ui/ClassButtonSound.h"

PX_REGISTER(ClassLevelSceneStart) {
    PX_FIELD(trackCollection);
    PX_FIELD(levelsSkin);
    PX_FIELD(music);
    PX_FIELD(musicVolume);
}

void ClassLevelSceneStart::start() {
    ClassFPS::GetI();  // the developers' counter, when its switch is on
    ClassButtonSound::Init();
    ClassButtonMusic::Init();
    if (!music.empty())
        ClassMusic::PlayMusic(music, musicVolume, true);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->addCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                         &ClassLevelSceneStart::HERO_CREATING_AND_READYPLAY);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->addCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                         &ClassLevelSceneStart::HERO_FIRST_JUMP);
    startRoutine(startAfterStep());
}

void ClassLevelSceneStart::chooseLevel() {
    const ClassTrackCollection* collection = trackCollection.get();
    if (!collection)
        return;
    // With an empty collection levelCount() - 1 is -1, and std::clamp needs a high bound no lower
    // than its low one, so the result is held at 0 or more. Ten levels give 9.
    const int lastLevel = std::max(0, collection->levelCount() - 1);
    // A numActiveLevel of 0 or more wins over the stored selection and brings its own group; a
    // negative one means the house is worked out from the level.
    if (collection->numActiveLevel >= 0) {
        curLevel = collection->numActiveLevel;
        curHouse = collection->numCurGroup;
    } else {
        // Clamped before the house lookup, so the lookup gets an index in range: a stored 12 with
        // ten levels becomes 9.
        curLevel = std::clamp(ClassSharePrefs::LevelSelected(), 0, lastLevel);
        curHouse = collection->getNumGroupByLevel(curLevel);
    }
    // Limits the numActiveLevel branch, which is unclamped so far; a stored level passes through
    // unchanged.
    curLevel = std::clamp(curLevel, 0, lastLevel);
    curHouse = std::max(curHouse, 1);
}

px::Routine ClassLevelSceneStart::startAfterStep() {
    co_await px::nextFixedStep();
    chooseLevel();
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    const ClassTrackCollection* collection = trackCollection.get();
    if (!manager || !collection) {
        px::logWarning("ClassLevelSceneStart", "startAfterStep", "problem",
                       "no hero manager or track collection in the scene");
        co_return;
    }
    px::logInfo("ClassLevelSceneStart", "startAfterStep", "curLevel", curLevel, "curHouse",
                curHouse);
    // True only for the level that opens its house: if house 2 begins at level 5, level 5 gives
    // true and level 6 false.
    const bool isFirstOfHouse = curLevel == collection->getNumFirstLevelInGroup(curHouse);
    ClassHeroGameAnimations* hero = manager->activate(curLevel, curHouse, isFirstOfHouse);
    manager->playPlayer();
    manager->allowStatAnimWithCloseHands();
    // Until the level's climb hands the hero to the player, he holds his first pipe at once
    // and the first lift of the finger throws him on.
    if (ClassTapController* tap = hero ? hero->tapController.get() : nullptr) {
        // tapUp() returns at once while taps are not allowed, so without this the first lift could
        // not release him.
        tap->setIsAllowMouseMode(true);
        // The automatic close makes his body kinematic and returns before the trigger test and the
        // HERO_CLOSE_HANDS event.
        tap->startCloseHands(true, object(), false);
    }
    followHero(hero);
    if (ClassControllerLevelsSkin* skins = levelsSkin.get()) {
        const px::Object* track = collection->getLevelTrack(curLevel);
        skins->createSkin(curLevel, track ? track->name() : std::string());
    }
}

// The camera follows every new hero from where it stands (the climbs will fly it to him).
void ClassLevelSceneStart::followHero(ClassHeroGameAnimations* hero) {
    ClassCamera* camera = ClassCamera::Camera;
    if (!camera || !hero)
        return;
    camera->target = hero->object();
    camera->setOnTraking(-1.0f);
}

void ClassLevelSceneStart::HERO_CREATING_AND_READYPLAY(px::Behaviour* arg) {
    // An argument that is null or of another type casts to null, and followHero() then leaves the
    // camera on its current target.
    followHero(dynamic_cast<ClassHeroGameAnimations*>(arg));
}

// Takes back both subscriptions with the same event, object and method as in start(), so no later
// event is delivered to this object.
void ClassLevelSceneStart::onDestroy() {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                            &ClassLevelSceneStart::HERO_CREATING_AND_READYPLAY);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                            &ClassLevelSceneStart::HERO_FIRST_JUMP);
}

void ClassLevelSceneStart::HERO_FIRST_JUMP(px::Behaviour*) {
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->stopStatAnimWithCloseHands();
}

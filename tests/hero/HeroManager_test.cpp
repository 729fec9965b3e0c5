// The hero's life in the level scene: placed on the first pipe of the stored level, restored at
// the safe place or replayed at the level start, his start poses, a replay from the pause.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <set>

#include "HeroRig.h"
#include "camera/ClassCamera.h"
#include "camera/ClassCameraRacursController.h"
#include "core/ClassSharePrefs.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTrubaJumper.h"
#include "hero/ClassHeroControlManager.h"
#include "platform/scene/Report.h"

namespace {
// Runs the hero's life inside the real level scene. The fixture loads the scene and waits for the
// level to start, then the tests call the hero manager directly or post bus events and compare
// event counts, positions and the current track. Heroes are replaced during a test, so the current
// one is asked for again after each change. The last test builds its own worlds, because the
// stored level has to be set before the scene loads. This helper compares positions axis by axis
// to within 0.001.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

// Holds the scene's own hero manager and column manager, found through their static instances once
// the scene has started.
class LevelScene : public HeroRig {
protected:
    // The order matters: the managers exist only after the scene has been loaded and stepped. A
    // failed ASSERT here makes gtest skip the test body, so the tests may use both pointers
    // unchecked.
    void SetUp() override {
        HeroRig::SetUp();
        world.loadSceneNow("AllLevels");
        step(3);  // the scene starts, then the level one fixed step later
        manager = ClassHeroControlManager::HeroControlManager;
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->hero.get(), nullptr);
        column = ClassComplexManager::ComplexManager;
        ASSERT_NE(column, nullptr);
    }
    ClassHeroGameAnimations* current() const { return manager->hero.get(); }
    // Gives 0 for an event not posted so far. Counts belong to the shared centre, so tests compare
    // them with a value taken earlier.
    uint64_t posts(const std::string& event) const {
        const auto& counts = NotificationCenter::GetI()->postCounts();
        auto it = counts.find(event);
        return it == counts.end() ? 0 : it->second;
    }

    ClassHeroControlManager* manager = nullptr;
    ClassComplexManager* column = nullptr;
};
}  // namespace

TEST_F(LevelScene, TheHeroHangsOnTheFirstPipeOfTheLevel) {
    ClassHeroGameAnimations* h = current();
    const ClassCreatorTrubsRnd* track = column->currentTrack.get();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(h->object()->parent(), track->object());
    EXPECT_TRUE(near(h->object()->localPosition(),
                     manager->startPlaceOnTrack + glm::vec3(0, manager->addToStartY, 0)));
    EXPECT_TRUE(h->body->isKinematic());
    // Before any progress the level start and the safe place are the same point, the hero's world
    // position.
    EXPECT_TRUE(near(manager->startLevelPosition, h->object()->position()));
    EXPECT_TRUE(near(manager->safeLevelPosition, h->object()->position()));
    EXPECT_EQ(column->arrJumpers.size(), 2u);  // the next jumper waits above
    // The game camera stands at the hero's point for the first track's angle, and follows.
    ASSERT_NE(ClassCamera::Camera, nullptr);
    EXPECT_TRUE(near(ClassCamera::Camera->object()->position(), h->arrCamsRacurs[0]->position()));
    EXPECT_FALSE(ClassCamera::Camera->isStopLookOnTarget);
    EXPECT_EQ(ClassCameraRacursController::Instance->currentAngel, 0);
    EXPECT_FLOAT_EQ(column->firstJumper->globalRotatingResult, 0.0f);
    const std::string report = px::Report::build().toJson();
    EXPECT_NE(report.find("\"level\": 0"), std::string::npos) << report;
    // The report names the track without the "J_" that the column's own current name carries.
    EXPECT_NE(report.find("\"track\": \"house1_level01_000\""), std::string::npos) << report;
}

TEST_F(LevelScene, RestoreStartsAtTheSafePlaceAndReplayAtTheLevelStart) {
    struct Case {
        const char* what;
        bool atSafePlace;  // restore; otherwise replay
        const std::string* laterEvent;
    };
    const Case cases[] = {
        {"restore", true, &ClassEventsName::HERO_CREATING_AND_READYPLAY},
        {"replay", false, &ClassEventsName::REPLAY_LEVEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two places start out equal, so the safe one is raised by 6; otherwise a restore and
        // a replay could not be told apart.
        manager->safeLevelPosition = manager->startLevelPosition + glm::vec3(0.0f, 6.0f, 0.0f);
        const glm::vec3 start = manager->startLevelPosition;
        // A handle turns empty when its object is destroyed, where a plain pointer would dangle.
        px::Handle<ClassHeroGameAnimations> old = current();
        const uint64_t created = posts(ClassEventsName::NEW_HERO_CREATED);
        const uint64_t later = posts(*c.laterEvent);
        if (c.atSafePlace)
            manager->restore();
        else
            manager->replay();
        // The new hero is there as soon as the call returns, with no step between.
        ClassHeroGameAnimations* h = current();
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(old.get());  // one hero at a time
        EXPECT_TRUE(
            near(h->object()->position(), c.atSafePlace ? manager->safeLevelPosition : start));
        EXPECT_EQ(h->object()->parent(), column->currentTrack->object());
        EXPECT_EQ(posts(ClassEventsName::NEW_HERO_CREATED), created + 1);
        // The creation is posted inside the call, while the later event is given two steps to
        // arrive.
        step(2);
        EXPECT_EQ(posts(*c.laterEvent), later + 1);
        EXPECT_TRUE(near(h->object()->position(),
                         c.atSafePlace ? manager->safeLevelPosition : start));  // he holds still
    }
}

TEST_F(LevelScene, FiveStartPosesInARowAreFiveDifferentPoses) {
    const std::set<std::string> poses(ClassHeroControlManager::kStartPoses.begin(),
                                      ClassHeroControlManager::kStartPoses.end());
    // A pose starts when the hero's clip becomes a pose or a pose starts over.
    std::vector<std::string> played;
    std::string lastState;
    float lastTime = 0.0f;
    // The bound of 1980 steps makes a hero who stops changing poses fail the count below instead
    // of looping for ever.
    for (int i = 0; i < 60 + 6 * 320 && played.size() < 5; ++i) {
        step(1);
        const px::Animator* anim = current()->anim.get();
        const std::string& state = anim->currentState();
        // A changed name is a new pose; the same name with a smaller time is the same pose begun
        // again. Repeats are recorded too, so they can be caught below.
        if (poses.count(state) && (state != lastState || anim->time() < lastTime))
            played.push_back(state);
        lastState = state;
        lastTime = anim->time();
    }
    ASSERT_EQ(played.size(), 5u);
    // With five different start poses, one repeat among the five played would leave at most four
    // in the set.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), poses);
}

// The hero breaks where he hangs and the death is final one step later, so the level's flow
// replays it as after any death (a death that never came would leave the level without a hero).
TEST_F(LevelScene, AReplayFromThePauseTakesTheHeroAndShortensTheWait) {
    const uint64_t willDie = posts(ClassEventsName::HERO_WILL_DIED);
    const uint64_t died = posts(ClassEventsName::HERO_DIED);
    manager->replayFromPause();
    EXPECT_FLOAT_EQ(manager->pauseAfterDie, 1.2f);
    EXPECT_TRUE(manager->isReplayImidently);
    // The decision is posted inside the call, before any step; the final death needs the steps
    // below.
    EXPECT_EQ(posts(ClassEventsName::HERO_WILL_DIED), willDie + 1);
    step(2);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(posts(ClassEventsName::HERO_DIED), died + 1);
    EXPECT_EQ(world.findFirst<ClassHeroGameAnimations>(true), nullptr);
    EXPECT_FLOAT_EQ(manager->pauseAfterDie, 1.2f);
    // The test calls the replay itself instead of waiting out the pause. The replay also puts the
    // pause back to 2.0 and clears the flag, so the shortened wait holds for one death only.
    manager->replay();
    ASSERT_NE(current(), nullptr);
    EXPECT_FLOAT_EQ(manager->pauseAfterDie, 2.0f);
    EXPECT_FALSE(manager->isReplayImidently);
    EXPECT_TRUE(near(current()->object()->position(), manager->startLevelPosition));
}

TEST_F(LevelScene, ADeathTakesTheControlsAndFreesTheBody) {
    manager->heroWillDied();
    EXPECT_FALSE(current()->tapController->isAllowMouseMode);
    EXPECT_EQ(current()->body->getConstraints(), px::Freeze::None);
    const uint64_t died = posts(ClassEventsName::HERO_DIED);
    // Here the final notice is posted within the call, with no step needed.
    manager->heroDied(0.0f, 0);
    EXPECT_EQ(posts(ClassEventsName::HERO_DIED), died + 1);
}

TEST_F(LevelScene, EachPlayedTrackGivesWayToTheNextUntilTheHouseEnds) {
    std::vector<std::string> tracks;
    // Twelve rounds are more than the ten tracks expected, so a house that did not end would show
    // up as a wrong count and not as an endless loop.
    for (int i = 0; i < 12 && column->currentTrack.get(); ++i) {
        // The name is noted before the post, because finishing the track moves the column on to
        // the next one.
        tracks.push_back(column->nameCurrentLumper);
        NotificationCenter::GetI()->postNotification(ClassEventsName::PLAYER_OVERPLAY);
        step(1);
        size_t made = 0;  // the templates are jumpers too; the ones made are named "J_..."
        for (const ClassTrubaJumper* j : world.findAll<ClassTrubaJumper>(true))
            made += j->object()->name().rfind("J_", 0) == 0;
        // Without the removal of played tracks the number made would grow with each round.
        EXPECT_LE(made, 3u);
    }
    // Fatal on purpose: the lines below index up to entry 9.
    ASSERT_EQ(tracks.size(), 10u);
    EXPECT_EQ(tracks[1], "J_house1_level02_045");
    EXPECT_EQ(tracks[9], "J_house1_level10_LAST_000");
    EXPECT_TRUE(column->isStopCreateJumpers);
    EXPECT_EQ(column->currentTrack.get(), nullptr);
}

// The scene starts at the stored level, held within its collection.
TEST(LevelSceneStart, StartsAtTheStoredLevelHeldWithinTheCollection) {
    // This test does not use the rig, so it sets up silent audio and a muted log itself.
    px::AudioEngine::get().restart(px::AudioOutput::None);
    px::Log::setMuted(true);
    // The stored number counts from 0, so 3 is level04. 150 is held at the last level, level100,
    // and -4 at the first.
    const std::pair<int, const char*> cases[] = {{3, "J_house1_level04_000"},
                                                 {150, "J_house10_level100_LAST_000"},
                                                 {-4, "J_house1_level01_000"}};
    for (const auto& [stored, track] : cases) {
        // The level is stored before the world loads the scene, which picks its starting track
        // from it.
        ClassSharePrefs::LevelSelected(stored);
        px::World world;
        world.loadSceneNow("AllLevels");
        for (int i = 0; i < 3; ++i)
            world.frame(px::World::kFixedStep);
        ASSERT_NE(ClassComplexManager::ComplexManager, nullptr);
        EXPECT_EQ(ClassComplexManager::ComplexManager->nameCurrentLumper, track) << stored;
    }
    // The stored level outlives the worlds, and the tests above expect to begin at level 0, so it
    // is put back. The callbacks are cleared for the same reason: the centre is shared, and the
    // worlds that subscribed are gone.
    ClassSharePrefs::LevelSelected(0);
    px::Log::setMuted(false);
    NotificationCenter::GetI()->clearCallbacks();
}

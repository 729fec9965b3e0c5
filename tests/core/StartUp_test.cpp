// The start-up: a run with no scene named goes through the intro to the menu, a tap skips the
// intro only from the third start on, the blast lets the stack go, and the selector's back key
// goes back where the player came from.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ClassFade.h"
#include "core/ClassPhysicBlastInPreloader.h"
#include "core/ClassPreloader.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "services/ClassLinksAndNavigation.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "ui/ClassSelectorControls.h"

namespace {

// Checks the way from launch to menu, first by running the game with a command line and reading
// its JSON report, then by stepping worlds frame by frame inside the test. The fixture empties the
// saved preferences, because the stored start count decides whether a tap may skip the intro.
// Input is queued and takes effect in the next frame, and scene changes are read from the world or
// from the fading loader.
constexpr float kFrame = 1.0f / 60.0f;

TEST(StartUp, ARunWithNoSceneNamedReachesTheMenuAfterTheIntro) {
    px::test::TempDir dir;
    const auto report = dir / "r.json";
    testsupport::GameRun run =
        testsupport::runGame("--headless --frames 360 --report " + report.string());
    // Stops here with the game's own output if the run failed, before the report is read.
    ASSERT_EQ(run.code, 0) << run.output;
    nlohmann::json r = nlohmann::json::parse(testsupport::readFile(report));
    EXPECT_EQ(r["scene"], "Menu");
    // The whole list is compared, so a scene loaded in between or loaded twice fails too.
    EXPECT_EQ(r["scenesLoaded"], nlohmann::json::array({"Preloader", "Menu"}));
}

class Preloader : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setMuted(true);
        ClassSharePrefs::ClearAll();
    }
    void TearDown() override {
        // The world goes first, while the log is still muted and the callbacks are still in place.
        world.reset();
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
        ClassSharePrefs::ClearAll();
        ClassLinksAndNavigation::IsGoToSelectorFromLevels = false;
    }
    void start(const std::string& scene) {
        // The old world is destroyed before the new one is built; assigning alone would build the
        // new one first and have both alive for a moment.
        world.reset();
        world = std::make_unique<px::World>();
        world->loadSceneNow(scene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->frame(kFrame);
    }
    void queue(const px::InputEvent& e) { world->system<px::Input>()->queue(e); }
    std::unique_ptr<px::World> world;
};

TEST_F(Preloader, ATapSkipsTheIntroOnlyFromTheThirdStartOn) {
    struct Case {
        int loadedBefore;
        bool skips;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.loadedBefore);
        // The stored number counts finished intros, so 2 here makes this the third start.
        px::PrefsStore::current().setInt(ClassSharePrefs::PREF_COUNT_GAME_LOADED, c.loadedBefore);
        start("Preloader");
        frames(10);
        // Press and release go into separate frames, after ten frames in which the intro has got
        // going.
        queue({px::InputEvent::Kind::Down, 270, 480});
        frames(1);
        queue({px::InputEvent::Kind::Up, 270, 480});
        frames(1);
        EXPECT_EQ(world->findFirst<ClassPreloader>()->isOver(), c.skips);
        EXPECT_EQ(ClassFade::Fading(), c.skips);
        // The count goes up when the intro ends: a skip takes 2 to 3, while 0 and 1 stay as they
        // are because the intro is still playing.
        EXPECT_EQ(ClassSharePrefs::GetCountGameLoaded(), c.loadedBefore + (c.skips ? 1 : 0));
    }
}

TEST_F(Preloader, TheIntroThrowsTheStackApartAndGoesOnToTheMenuOnce) {
    start("Preloader");
    const auto* blast = world->findFirst<ClassPhysicBlastInPreloader>();
    ASSERT_NE(blast, nullptr);
    const auto bodies = blast->object()->getBehavioursInChildren<px::Rigidbody>();
    // With no bodies the loops over them would pass without checking anything.
    ASSERT_FALSE(bodies.empty());
    for (const px::Rigidbody* body : bodies)
        EXPECT_TRUE(body->isKinematic());
    int frame = 0;
    // The limit of 600 frames, ten seconds of game time, keeps an intro that never ends from
    // hanging the test.
    while (world->sceneName() == "Preloader" && frame < 600) {
        world->frame(kFrame);
        ++frame;
        if (blast && blast->isAlive() && blast->isBlasted()) {
            for (const px::Rigidbody* body : bodies)
                EXPECT_FALSE(body->isKinematic());
            // Null doubles as the sign that the blast was seen: the bodies are checked once, in
            // the frame it is first noticed, and the line after the loop relies on it.
            blast = nullptr;
        }
    }
    EXPECT_EQ(blast, nullptr) << "the stack was never let go";
    EXPECT_EQ(world->sceneName(), "Menu");
    EXPECT_EQ(ClassSharePrefs::GetCountGameLoaded(), 1);
}

TEST_F(Preloader, TheSelectorsBackKeyGoesBackToTheLevelOrToTheMenu) {
    struct Case {
        bool isFromLevel;
        const char* target;
    };
    for (const Case c : {Case{true, "AllLevels"}, Case{false, "Menu"}}) {
        SCOPED_TRACE(c.target);
        // A new world for each case, since the previous one is left in the middle of its fade.
        start("UIDemo");
        ClassLinksAndNavigation::IsGoToSelectorFromLevels = c.isFromLevel;
        world->createObject("Controls")->addBehaviour<ClassSelectorControls>();
        // One frame lets the new controls start before the key arrives.
        frames(1);
        queue({px::InputEvent::Kind::Key, 0, 0, "back", true});
        frames(1);
        EXPECT_TRUE(ClassFade::Fading());
        // Only the requested target is checked; the test does not wait for that scene to load.
        EXPECT_EQ(ClassFade::GetI()->nameCurLevel, c.target);
    }
}

}  // namespace

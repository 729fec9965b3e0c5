// The stars of a level on a real tower: made to match the star table, remembered per level,
// counted on screen, and never more than the level holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTowerBuild.h"
#include "modes/ClassStarsTakedController.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "track/ClassTarakan.h"

namespace {

class StarsOnLevel : public ::testing::Test {
protected:
    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setSink([this](px::Log::Level, std::string_view line) { log.emplace_back(line); });
        px::Log::setMuted(true);
        px::AppConfig::current().seed = 1;
        ClassSharePrefs::ClearAll();
        // The eighth level of the first house: two cockroaches walk on its long pipes.
        track = ClassTowerBuild::build(world, "house1/level08");
        ASSERT_NE(track, nullptr);
        world.frame(0.02f);  // the pipes and items start
        px::Object* screen = world.createObject("Stars");
        stars = screen->addBehaviour<ClassStarsTakedController>();
        text = world.createObject("Text", screen)->addBehaviour<px::Text>();
        stars->textStars = text;
        ASSERT_EQ(all().size(), 2u);
    }
    void TearDown() override {
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
        ClassSharePrefs::ClearAll();
    }
    std::vector<ClassTarakan*> all() const {
        return track->object()->getBehavioursInChildren<ClassTarakan>(true);
    }
    std::vector<ClassTarakan*> alive() const {
        std::vector<ClassTarakan*> out;
        for (ClassTarakan* t : all())
            if (!t->isDied)
                out.push_back(t);
        return out;
    }
    int dead() const { return int(all().size() - alive().size()); }
    bool logged(const std::string& part) const {
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }

    px::World world;
    std::vector<std::string> log;
    ClassCreatorTrubsRnd* track = nullptr;
    ClassStarsTakedController* stars = nullptr;
    px::Text* text = nullptr;
};

struct TableCase {
    int level;
    float koeff;
    int target;
};

class StarsTable : public StarsOnLevel, public ::testing::WithParamInterface<TableCase> {};

}  // namespace

TEST(StarTable, HoldsTheStarsOfEveryLevel) {
    int sum = 0;
    for (int level = 0; level <= 100; ++level)
        sum += ClassStarsTakedController::tableStars(level);
    EXPECT_EQ(sum, 812);
    EXPECT_EQ(ClassStarsTakedController::tableStars(10), 26);
    EXPECT_EQ(ClassStarsTakedController::tableStars(100), 22);
    EXPECT_EQ(ClassStarsTakedController::tableStars(101), 0);
    EXPECT_EQ(ClassStarsTakedController::tableStars(-1), 0);
}

// The two cockroaches the tower was built with become as many as the table gives the level
// (times the height coefficient): some are removed or more are put on concrete pipes.
TEST_P(StarsTable, TheLevelCarriesItsTableEntry) {
    const TableCase& c = GetParam();
    stars->start(c.level, track, c.koeff);
    world.frame(0.02f);  // the removed ones go
    EXPECT_EQ(stars->countStarsFromShareWithK, c.target);
    EXPECT_EQ(int(all().size()), c.target);
    EXPECT_EQ(text->object()->activeSelf(), c.target > 0);
    if (c.target > 0) {
        EXPECT_EQ(text->text, "0/" + std::to_string(c.target));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StarsTable,
                         ::testing::Values(TableCase{7, 1.0f, 3}, TableCase{31, 1.0f, 1},
                                           TableCase{10, 0.5f, 13}, TableCase{29, 1.0f, 0},
                                           TableCase{13, 0.5f, 2}));

TEST_F(StarsOnLevel, SolutionStarsAreNeverRemoved) {
    for (ClassTarakan* t : all())
        t->isSolution = true;
    stars->start(31, track, 1.0f);  // one star: neither may go
    world.frame(0.02f);
    EXPECT_EQ(all().size(), 2u);
    EXPECT_TRUE(logged("НЕВОЗМОЖНАЯ СИТУАЦИЯ"));
}

TEST_F(StarsOnLevel, OnlyTheOtherStarGoesWhenOneIsASolution) {
    ClassTarakan* solution = all().back();
    solution->isSolution = true;
    stars->start(31, track, 1.0f);
    world.frame(0.02f);
    ASSERT_EQ(all().size(), 1u);
    EXPECT_EQ(all().front(), solution);
}

// Taken before: the solution star taken comes back dead exactly, the others as a count on
// random cockroaches; the counter starts where it was.
TEST_F(StarsOnLevel, StarsTakenBeforeComeBackDead) {
    ClassTarakan* first = all().front();
    first->isSolution = true;
    for (int i = 0; i < 3; ++i)
        ClassSharePrefs::SetOneTakedStarOnLevel(10);
    ClassSharePrefs::SetTakeSolutionStar(10, 0);
    stars->start(10, track, 0.5f);
    EXPECT_TRUE(first->isDied);
    EXPECT_EQ(dead(), 3);
    EXPECT_EQ(stars->countCurTakedStars, 3);
    EXPECT_EQ(text->text, "3/13");
}

// The level's count stops at its target, on screen and in the store, even when more
// cockroaches die than it holds (here one it could not remove) or more were stored before.
TEST_F(StarsOnLevel, ALevelsCountNeverExceedsItsTableEntry) {
    for (ClassTarakan* t : all())
        t->isSolution = true;
    stars->start(31, track, 1.0f);  // target 1, two cockroaches stay
    for (ClassTarakan* t : alive())
        t->heroTouched(nullptr, nullptr);
    EXPECT_EQ(stars->countCurTakedStars, 1);
    EXPECT_EQ(ClassSharePrefs::GetTakedStarsOnLevel(31), 1);
    EXPECT_EQ(text->text, "1/1");

    ClassSharePrefs::ClearAll();
    for (int i = 0; i < 9; ++i)
        ClassSharePrefs::SetOneTakedStarOnLevel(7);
    stars->start(7, track, 1.0f);
    EXPECT_EQ(stars->countCurTakedStars, 3);
}

// A replay starts the same level again: its count and its dead cockroaches stay.
TEST_F(StarsOnLevel, TheSameLevelStartedAgainKeepsItsCount) {
    stars->start(7, track, 1.0f);
    alive().front()->heroTouched(nullptr, nullptr);
    stars->start(7, track, 1.0f);
    EXPECT_EQ(stars->countCurTakedStars, 1);
    EXPECT_EQ(dead(), 1);
    EXPECT_EQ(text->text, "1/3");
}

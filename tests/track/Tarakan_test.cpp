// Cockroaches from their template: where they walk, when they stand, and the touch that kills
// them, with the hero from the real template.
#include <gtest/gtest.h>

#include <algorithm>

#include "hero/HeroRig.h"
#include "modes/ClassStarFlyToAll.h"
#include "track/ClassActionHitTarakan.h"
#include "track/ClassTarakan.h"

namespace {
uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

class Tarakan : public HeroRig {
protected:
    // A cockroach on a pipe at a height along it (-0.5 to 0.5), as the tower puts it there.
    ClassTarakan* place(ClassTruba* pipe, float localY) {
        px::Object* o = world.cloneTemplate("templates/items/tarakan");
        o->setParent(pipe->object(), true);
        o->setLocalPosition({0.0f, localY, 0.0f});
        auto* tarakan = o->getBehaviour<ClassTarakan>();
        tarakan->placeOnTrub(pipe);
        return tarakan;
    }
    // The tower's set-up of its cockroaches once every item is in place.
    void setUp(ClassTruba* pipe) {
        pipe->initOnLevel(nullptr, false);
        for (ClassTarakan* t : pipe->object()->getBehavioursInChildren<ClassTarakan>(true)) {
            t->setStaticOrDynamic(false, false);
            t->calculateLimitsOnStart();
        }
    }
};

struct WalkCase {
    float pipeHeight;
    float neighbour;  // the two other items stand at -neighbour and +neighbour
    bool isWalking;
};

class TarakanWalk : public Tarakan, public ::testing::WithParamInterface<WalkCase> {};

// Between two items it walks only in the gap, never onto them; a pipe shorter than 5 units or a
// gap narrower than its length with a margin keeps it standing.
TEST_P(TarakanWalk, WalksOnlyInTheGapBetweenItsNeighbours) {
    const WalkCase& c = GetParam();
    ClassTruba* pipe = spawnPipe("concrete", 10.0f, c.pipeHeight);
    ClassTarakan* below = place(pipe, -c.neighbour);
    ClassTarakan* above = place(pipe, c.neighbour);
    below->isStatic = above->isStatic = true;
    ClassTarakan* walker = place(pipe, 0.0f);
    setUp(pipe);
    EXPECT_EQ(!walker->isStatic, c.isWalking);
    float lowest = 1.0f, highest = -1.0f;
    for (int i = 0; i < 1500; ++i) {
        step(1);
        const float y = walker->object()->localPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    const float halfLength = walker->object()->localScale().y * 0.5f;
    EXPECT_GE(lowest - halfLength, below->yDownUp.y);
    EXPECT_LE(highest + halfLength, above->yDownUp.x);
    EXPECT_EQ(highest - lowest > 0.01f, c.isWalking);
}

INSTANTIATE_TEST_SUITE_P(Pipes, TarakanWalk,
                         ::testing::Values(WalkCase{12.0f, 0.35f, true},
                                           WalkCase{4.0f, 0.3f, false},
                                           WalkCase{12.0f, 0.1f, false}));

TEST_F(Tarakan, StandsWhileTheHeroHoldsItsPipeAndWalksWhenHeLetsGo) {
    ClassTruba* pipe = spawnPipe("concrete", 10.0f, 12.0f);
    ClassTarakan* tarakan = place(pipe, 0.0f);
    setUp(pipe);
    ASSERT_TRUE(tarakan->isStartGo);
    const std::string lets[] = {ClassEventsName::HERO_HANDS_UP, ClassEventsName::HERO_DIED};
    for (const std::string& event : lets) {
        tarakan->heroStopOnMyTruba(nullptr);
        const float y = tarakan->object()->localPosition().y;
        step(100);
        EXPECT_FALSE(tarakan->isStartGo);
        EXPECT_EQ(tarakan->object()->localPosition().y, y);
        NotificationCenter::GetI()->postNotification(event);
        EXPECT_TRUE(tarakan->isStartGo) << event;
        EXPECT_FALSE(tarakan->isStatic) << event;
    }
}

// The hands close on the pipe at the cockroach's height: it dies, its star goes out with
// TARAKAN_HIT, and the grab counts as a cockroach kill for one step. A dead one touched again
// still makes the grab a kill but posts nothing.
TEST_F(Tarakan, TheHerosHandsKillItOnce) {
    ClassTruba* pipe = spawnPipe("concrete", 10.0f, 4.0f);
    spawnHero(9.7f);  // his hands at the pipe's middle
    ClassTarakan* tarakan = place(pipe, 0.0f);
    setUp(pipe);
    const uint64_t before = posts(ClassEventsName::TARAKAN_HIT);
    tapDown();
    step(2);
    EXPECT_EQ(posts(ClassEventsName::TARAKAN_HIT), before + 1);
    EXPECT_TRUE(tarakan->isDied);
    EXPECT_FALSE(tarakan->telo->activeSelf());
    EXPECT_TRUE(tarakan->teloDie->activeSelf());
    ASSERT_NE(tarakan->starFly.get(), nullptr);
    EXPECT_EQ(tarakan->starFly->star.get(), tarakan);

    ClassActionHitTarakan* action = hero->actionHitTarakan.get();
    step(2);
    EXPECT_FALSE(action->isHitTarakan);
    tarakan->heroTouched(hero, nullptr);
    EXPECT_TRUE(action->isHitTarakan);
    EXPECT_EQ(posts(ClassEventsName::TARAKAN_HIT), before + 1);
    step(1);
    EXPECT_FALSE(action->isHitTarakan);
}

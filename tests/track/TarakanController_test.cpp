// The cockroach count of the level: the 30 %, 60 % and all-killed news once each per level, the
// kills of all play, and a star for every twentieth.
#include <gtest/gtest.h>

#include <vector>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassTarakan.h"
#include "track/ClassTarakanController.h"

namespace {
uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

// The shares round up to whole kills: of 7 cockroaches 30 % is 2.1, so the third kill, and 60 % is
// 4.2, so the fifth. With a single cockroach both fall on the first kill.
struct KillCase {
    int total;
    int killsAt30;  // the kill that posts BUGS_KILLED_30
    int killsAt60;
};

// Serves plain tests too; those have no parameter and must not call GetParam.
class TarakanCount : public ::testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setMuted(true);
        // Cleared before the counter exists, so no kills stored by an earlier test reach it.
        ClassSharePrefs::ClearAll();
        counter = world.createObject("Bugs")->addBehaviour<ClassTarakanController>();
        world.frame(0.02f);
    }
    void TearDown() override {
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setMuted(false);
        ClassSharePrefs::ClearAll();
    }
    // A level's track announced with this many cockroaches on it.
    void newLevel(int cockroaches) {
        // Earlier tracks stay in the world, so the counter must go by the cockroaches of the
        // posted track alone. They are put under it before the news goes out.
        px::Object* o = world.createObject("Track");
        auto* track = o->addBehaviour<ClassCreatorTrubsRnd>();
        for (int i = 0; i < cockroaches; ++i)
            world.createObject("Tarakan", o)->addBehaviour<ClassTarakan>();
        NotificationCenter::GetI()->postNotification(ClassEventsName::LEVEL_TRACK_CREATED, track);
    }
    // Reports a kill without touching a cockroach: the counter goes by the news alone.
    void kill() { NotificationCenter::GetI()->postNotification(ClassEventsName::TARAKAN_HIT); }

    px::World world;
    ClassTarakanController* counter = nullptr;
};
}  // namespace

// Each threshold is announced at the kill that reaches it, once; the next level counts afresh.
TEST_P(TarakanCount, AnnouncesEachShareOnceALevel) {
    const KillCase& c = GetParam();
    for (int level = 1; level <= 2; ++level) {
        newLevel(c.total);
        const uint64_t at30 = posts(ClassEventsName::BUGS_KILLED_30);
        const uint64_t at60 = posts(ClassEventsName::BUGS_KILLED_60);
        const uint64_t all = posts(ClassEventsName::ALL_TARAKAN_ON_LEVEL_KILLED);
        for (int k = 1; k <= c.total; ++k) {
            kill();
            // The counts are compared with those at the level's start, so from the threshold on
            // the difference stays 1. With 10 cockroaches it is 0 at kills 1 and 2, and 1 from
            // kill 3 to kill 10.
            EXPECT_EQ(posts(ClassEventsName::BUGS_KILLED_30), at30 + (k >= c.killsAt30 ? 1 : 0))
                << "level " << level << " kill " << k;
            EXPECT_EQ(posts(ClassEventsName::BUGS_KILLED_60), at60 + (k >= c.killsAt60 ? 1 : 0))
                << "level " << level << " kill " << k;
            EXPECT_EQ(posts(ClassEventsName::ALL_TARAKAN_ON_LEVEL_KILLED),
                      all + (k == c.total ? 1 : 0))
                << "level " << level << " kill " << k;
        }
        EXPECT_TRUE(counter->isPercentBugsKilled_30);
        EXPECT_TRUE(counter->isPercentBugsKilled_60);
    }
    // The total of all play is not reset by a new level.
    EXPECT_EQ(ClassSharePrefs::AllTarakanKilledCount(), 2 * c.total);
}

INSTANTIATE_TEST_SUITE_P(Levels, TarakanCount,
                         ::testing::Values(KillCase{10, 3, 6}, KillCase{3, 1, 2}, KillCase{7, 3, 5},
                                           KillCase{1, 1, 1}));

// A level without cockroaches hides the count and announces nothing, and the next level with
// some counts again.
TEST_F(TarakanCount, ALevelWithoutCockroachesLeavesTheNextOneCounting) {
    newLevel(0);
    // A kill on an empty level must not pass for a share reached.
    kill();
    EXPECT_EQ(posts(ClassEventsName::BUGS_KILLED_30), 0u);
    newLevel(2);
    kill();
    EXPECT_EQ(posts(ClassEventsName::BUGS_KILLED_30), 1u);
}

TEST_F(TarakanCount, EveryTwentiethKillOfAllPlayPaysAStar) {
    // Stored before the new counter is made, so that it goes on from 18 and the second kill is the
    // twentieth.
    ClassSharePrefs::AllTarakanKilledCount(18);
    ClassTarakanController* fresh =
        world.createObject("Bugs2")->addBehaviour<ClassTarakanController>();
    // With two counters alive each kill would be counted twice.
    world.destroy(counter->object());
    world.frame(0.02f);
    // Five cockroaches keep the level unfinished after two kills, so the star comes from the
    // running total and not from clearing the level.
    newLevel(5);
    const int wallet = ClassStarsManager::GetI().allCount();
    kill();
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), wallet);
    kill();
    EXPECT_EQ(fresh->allCount, 20);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), wallet + 1);
}

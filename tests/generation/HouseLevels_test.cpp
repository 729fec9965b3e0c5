// The hundred levels of the ten houses over a thousand seeds each: the tower reaches its height,
// the fatal cap and the quotas hold, and items needing a free place keep the gap.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassLevelChecker.h"
#include "generation/ClassTowerBuild.h"
#include "generation/PipeKind.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassFishka.h"

namespace {
constexpr int kSeeds = 1000;

// What a level's kind table promises, by the kind the pipes are made as.
struct LevelRules {
    float height = 0;
    float fatalCap = 0;
    float tallestKind = 0;
    std::map<std::string, bool> fatal;
    std::map<std::string, int> quota;
};

LevelRules rulesOf(px::World& world, const ClassCreatorTrubsRnd& creator) {
    LevelRules rules;
    rules.height = creator.needHeight;
    rules.fatalCap = std::nearbyint(creator.maxContunousSizeFatalTrubs);
    for (const StructTruba& k : creator.arrStructRangesTrubs) {
        px::Object* prototype = world.assetProvider()->templatePrototype(world, k.truba.path);
        std::string kind = pipeKindOf(*prototype)->className();
        rules.fatal[kind] = k.isFatalType;
        if (k.countNeed > 0)
            rules.quota[kind] = k.countNeed;
        float tallest = std::max(k.minMaxSize.x, k.minMaxSize.y);
        if (tallest == 0)
            tallest = prototype->localScale().y;
        rules.tallestKind = std::max(rules.tallestKind, tallest);
    }
    return rules;
}

void expectItemsKeepTheGap(const ClassTruba& truba) {
    std::vector<float> taken;
    for (ClassFishka* f : truba.object()->getBehavioursInChildren<ClassFishka>(true))
        if (f->isNeedFindFreePos)
            taken.push_back(f->object()->localPosition().y);
    const float scale = truba.object()->localScale().y;
    for (size_t i = 0; i < taken.size(); ++i)
        for (size_t j = i + 1; j < taken.size(); ++j)
            EXPECT_GE(std::fabs(taken[i] - taken[j]) * scale, truba.zazorF - 1e-3f);
}

void expectTowerKeepsTheRules(const ClassCreatorTrubsRnd& creator, const LevelRules& rules) {
    const auto& pipes = creator.arrCreatedTrubs;
    ASSERT_GE(pipes.size(), 2u);
    EXPECT_FALSE(creator.isBuildStopped());
    EXPECT_NEAR(creator.higestYPos, rules.height, 1e-3f);
    const float lastTop = pipeTopOf(*pipes[pipes.size() - 2].get());
    EXPECT_LE(lastTop, rules.height - 15);
    EXPECT_GT(lastTop, rules.height - 15 - rules.tallestKind);
    std::map<std::string, int> made;
    float fatalInARow = 0;
    for (size_t i = 1; i + 1 < pipes.size(); ++i) {
        const ClassTruba& truba = *pipes[i].get();
        const std::string kind = truba.className();
        ++made[kind];
        // A red pipe stretched up over a lift counts for its own place in the tower only: up to
        // where the next pipe was built (a lift has moved, but the red pipe above it has not).
        const ClassTruba& next = *pipes[i + 1].get();
        const float nextBottom =
            next.isMoveMode && i + 2 < pipes.size()
                ? pipeBottomOf(*pipes[i + 2].get()) - next.object()->localScale().y
                : pipeBottomOf(next);
        const float ownHeight =
            std::min(truba.object()->localScale().y, nextBottom - pipeBottomOf(truba));
        fatalInARow = rules.fatal.at(kind) ? fatalInARow + ownHeight : 0;
        EXPECT_LE(fatalInARow, rules.fatalCap) << "pipe " << i;
        expectItemsKeepTheGap(truba);
    }
    for (const auto& [kind, quota] : rules.quota)
        EXPECT_LE(made[kind], quota) << kind;
}

// The template of level `number` (1 to 100): house1/level01 .. house10/level100.
std::string levelTemplate(int number) {
    return "house" + std::to_string((number - 1) / 10 + 1) + "/level" +
           std::string(number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

class HouseLevels : public ::testing::TestWithParam<int> {};

TEST_P(HouseLevels, AThousandTowersKeepTheRules) {
    px::World world;
    px::Log::setMuted(true);
    const std::string level = levelTemplate(GetParam());
    for (uint64_t seed = 1; seed <= kSeeds && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << level << " seed " << seed);
        px::AppConfig::current().seed = seed;
        ClassCreatorTrubsRnd* creator = ClassTowerBuild::build(world, level);
        ASSERT_NE(creator, nullptr);
        expectTowerKeepsTheRules(*creator, rulesOf(world, *creator));
        world.destroy(creator->object());
        world.frame(0.0f);
    }
    px::Log::setMuted(false);
}

INSTANTIATE_TEST_SUITE_P(Levels, HouseLevels, ::testing::Range(1, 101));

TEST(HouseLevels, EveryLevelOfTheTenHousesPassesTheLevelCheck) {
    px::World world;
    for (int number = 1; number <= 100; ++number) {
        const std::string level = levelTemplate(number);
        EXPECT_EQ(ClassLevelChecker::check(world, level), std::vector<std::string>{}) << level;
    }
}

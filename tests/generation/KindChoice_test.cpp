// Choosing the next pipe kind: step counters, turns, the fatal cap, sizes and quotas.
#include <gtest/gtest.h>

#include <set>

#include "GenerationTest.h"
#include "platform/scene/Random.h"

namespace {
StructTruba kind(const std::string& pipe, glm::vec2 step, glm::vec2 size, bool fatal = false) {
    StructTruba k(px::AssetRef{"templates/pipes/" + pipe});
    k.minMaxStep = step;
    k.minMaxSize = size;
    k.isFatalType = fatal;
    return k;
}

class KindChoice : public GenerationTest {
protected:
    // A creator whose table is started, ready for getStructNextTruba.
    ClassCreatorTrubsRnd* started(std::vector<StructTruba> table, float fatalCap = 0) {
        ClassCreatorTrubsRnd* c = level("base");
        c->arrStructRangesTrubs = std::move(table);
        c->maxContunousSizeFatalTrubs = fatalCap;
        for (StructTruba& k : c->arrStructRangesTrubs)
            k.calculateStartStep();
        return c;
    }
    // The kinds (template names) and sizes of n choices; "-" when nothing was chosen.
    static std::vector<std::pair<std::string, float>> choose(ClassCreatorTrubsRnd& c, int n) {
        std::vector<std::pair<std::string, float>> out;
        for (int i = 0; i < n; ++i) {
            StructTruba* k = c.getStructNextTruba();
            out.emplace_back(k ? k->truba.path.substr(16) : "-", k ? k->currentSize : 0.0f);
        }
        return out;
    }
};
}  // namespace

// Step range (3, 5): chosen again on the 3rd or the 4th call after it was chosen, never the 5th.
TEST_F(KindChoice, StepsComeFromTheRangeWithTheUpperBoundLeftOut) {
    std::set<int> gaps;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        px::Random::generation().reseed(seed, 7);
        ClassCreatorTrubsRnd* c =
            started({kind("red", {3, 5}, {2, 2}), kind("concrete", {1, 1}, {2, 2})});
        int last = -1;
        for (int call = 0; call < 60; ++call) {
            if (c->getStructNextTruba()->truba.path != "templates/pipes/red")
                continue;
            if (last >= 0)
                gaps.insert(call - last);
            last = call;
        }
        world.destroy(c->object());
    }
    EXPECT_EQ(gaps, (std::set<int>{3, 4}));
}

TEST_F(KindChoice, KindsDueTogetherTakeTurnsInTableOrder) {
    ClassCreatorTrubsRnd* c =
        started({kind("glass", {0, 1}, {2, 2}), kind("concrete", {1, 1}, {3, 3})});
    const std::vector<std::pair<std::string, float>> expected = {
        {"glass", 2}, {"concrete", 3}, {"glass", 2}, {"concrete", 3}};
    EXPECT_EQ(choose(*c, 4), expected);
    EXPECT_EQ(c->arrStructRangesTrubs.back().truba.path, "templates/pipes/concrete");
}

// Cap 6, three fatal kinds due on every call ahead of concrete: fatal pipes of size 4 never
// follow each other (4 + 4 > 6); of size 3 two may follow each other (3 + 3 = 6), never three.
// A non-fatal pipe starts the count again.
TEST_F(KindChoice, TheFatalCapLimitsFatalHeightInARow) {
    struct Case {
        float fatalSize;
        int mostInARow;
    };
    for (const Case& test : {Case{4, 1}, Case{3, 2}, Case{6, 1}, Case{7, 0}}) {
        SCOPED_TRACE(test.fatalSize);
        const glm::vec2 size{test.fatalSize, test.fatalSize};
        ClassCreatorTrubsRnd* c =
            started({kind("red", {1, 1}, size, true), kind("laser", {1, 1}, size, true),
                     kind("fire", {1, 1}, size, true), kind("concrete", {1, 1}, {2, 2})},
                    6);
        int inARow = 0, most = 0;
        for (const auto& [name, size] : choose(*c, 40)) {
            inARow = name == "concrete" ? 0 : inARow + 1;
            most = std::max(most, inARow);
        }
        EXPECT_EQ(most, test.mostInARow);
    }
}

TEST_F(KindChoice, SizesFromTheBagTheFixedSizeOrTheTemplate) {
    ClassCreatorTrubsRnd* c = started({kind("concrete", {1, 1}, {2, 5})});
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::multiset<float> sizes;
        for (const auto& [name, size] : choose(*c, 4))
            sizes.insert(size);
        EXPECT_EQ(sizes, (std::multiset<float>{2, 3, 4, 5}));
    }
    ClassCreatorTrubsRnd* fixed = started({kind("concrete", {1, 1}, {4, 4})});
    ClassCreatorTrubsRnd* own = started({kind("spring", {1, 1}, {0, 0})});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fixed->getStructNextTruba()->currentSize, 4.0f);
        EXPECT_EQ(own->getStructNextTruba()->currentSize, 4.0f);  // the template's Y scale
    }
}

TEST_F(KindChoice, AQuotaRetiresTheKindButItsCounterGoesOn) {
    StructTruba spring = kind("spring", {1, 1}, {3, 3});
    spring.countNeed = 2;
    ClassCreatorTrubsRnd* c = started({spring, kind("concrete", {1, 1}, {2, 2})});
    int springs = 0;
    for (const auto& [name, size] : choose(*c, 20))
        springs += name == "spring";
    EXPECT_EQ(springs, 2);
    const StructTruba& record =
        c->arrStructRangesTrubs.front().truba.path == "templates/pipes/spring"
            ? c->arrStructRangesTrubs.front()
            : c->arrStructRangesTrubs.back();
    EXPECT_TRUE(record.isDeactivate);
    EXPECT_EQ(record.countCreated, 2);
    EXPECT_GT(record.counterStep, 10);
    // Starting the table again keeps the quota used up.
    for (StructTruba& k : c->arrStructRangesTrubs)
        k.calculateStartStep();
    for (const auto& [name, size] : choose(*c, 10))
        EXPECT_NE(name, "spring");
}

TEST_F(KindChoice, AFirstStepRangeDelaysTheFirstChoice) {
    StructTruba late = kind("glass", {1, 1}, {2, 2});
    late.minMaxStartStep = {5, 5};
    ClassCreatorTrubsRnd* c = started({late, kind("concrete", {1, 1}, {3, 3})});
    std::vector<std::pair<std::string, float>> made = choose(*c, 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(made[size_t(i)].first, "concrete") << i;
    EXPECT_EQ(made[4].first, "glass");  // its counter reaches 5 on the 5th call
}

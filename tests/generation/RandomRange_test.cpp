// The shuffled bag of whole numbers, the whole-number draws, and the play-mode coefficient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "ScriptedRandom.h"
#include "generation/ClassControllRandomRange.h"
#include "generation/ClassDataLevel.h"
#include "generation/ClassKoefLevelMode.h"
#include "generation/GenerationRandom.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"

namespace {
// Takes the bag by reference, so a second call goes on from where the first one stopped.
std::vector<int> draw(ClassControllRandomRange& bag, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(bag.getRndNum());
    return out;
}

// Works on a copy, so the caller's vector keeps its draw order while the comparison ignores it.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace

TEST(RandomRange, EveryNumberOnceACycleThenANewCycle) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        // Reseeding before the bag is built makes each pass repeatable from the seed printed on
        // failure.
        px::Random::generation().reseed(seed, 7);
        ClassControllRandomRange bag({2.0f, 5.0f}, "test");
        // Both bounds belong to the bag, so 2 to 5 is four numbers and each vector spans exactly
        // one cycle.
        std::vector<int> first = draw(bag, 4);
        std::vector<int> second = draw(bag, 4);
        EXPECT_EQ(sorted(first), (std::vector<int>{2, 3, 4, 5})) << "seed " << seed;
        EXPECT_EQ(sorted(second), (std::vector<int>{2, 3, 4, 5})) << "seed " << seed;
    }
}

TEST(RandomRange, BagsOfOneNumberAndRoundedBounds) {
    struct Case {
        glm::vec2 range;
        std::vector<int> holds;
    };
    const Case cases[] = {
        {{4.0f, 4.0f}, {4}},        {{0.0f, 0.0f}, {0}},
        {{2.5f, 3.5f}, {2, 3, 4}},   // 2.5 rounds to 2, 3.5 to 4
        {{-2.5f, -1.0f}, {-2, -1}},  // -2.5 rounds to -2
        {{0.4f, 1.6f}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.x << ".." << c.range.y);
        ClassControllRandomRange bag(c.range, "test");
        // Compared unsorted and before any draw: a fresh bag lists its numbers in ascending order.
        EXPECT_EQ(bag.arrNumRange, c.holds);
        const size_t n = c.holds.size();
        std::vector<int> twoCycles = draw(bag, int(2 * n));
        // For 2.5..3.5, n is 3: six numbers are drawn, and the first three must be 2, 3 and 4 in
        // some order.
        std::vector<int> firstCycle(twoCycles.begin(), twoCycles.begin() + std::ptrdiff_t(n));
        EXPECT_EQ(sorted(firstCycle), c.holds);
    }
}

// The draw takes the index the source gives and removes that number: the scripted source
// fixes the order, and the last number of a cycle may start the next one.
TEST(RandomRange, TheSourceChoosesTheIndexAndTheNumberLeavesTheBag) {
    // Index 1 of {10, 11, 12} gives 11, index 0 of {10, 12} gives 10, and 12 is left. The refilled
    // bag then gives 10, 12, 11, and the seventh draw opens a third cycle with 10.
    ScriptedRandom script({1, 0, 0, 0, 1, 0, 0});
    ClassControllRandomRange bag({10.0f, 12.0f}, "test");
    EXPECT_EQ(draw(bag, 7), (std::vector<int>{11, 10, 12, 10, 12, 11, 10}));
    // The exclusive upper bound is the count of numbers still in the bag, so it falls 3, 2, 1 and
    // returns to 3 on a refill.
    const std::vector<std::pair<int, int>> asked = {{0, 3}, {0, 2}, {0, 1}, {0, 3},
                                                    {0, 2}, {0, 1}, {0, 3}};
    EXPECT_EQ(script.asked(), asked);
}

TEST(RandomRange, AnEmptyBagDrawsNothingAndSaysSo) {
    std::vector<std::string> lines;
    px::Log::setMuted(true);
    px::Log::setSink([&](px::Log::Level, std::string_view l) { lines.emplace_back(l); });
    // Even with an empty script it notes each request, so an empty asked() below proves that no
    // draw reached the source.
    ScriptedRandom script({});
    ClassControllRandomRange reversed({5.0f, 2.0f}, "owner");
    ClassControllRandomRange unset;
    EXPECT_FALSE(reversed.hasNumbers());
    EXPECT_FALSE(unset.hasNumbers());
    // 0 can also be a real draw, as from a bag of 0..0, so only hasNumbers() tells an empty bag
    // apart.
    EXPECT_EQ(reversed.getRndNum(), 0);
    EXPECT_EQ(unset.getRndNum(), 0);
    EXPECT_TRUE(script.asked().empty());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ClassControllRandomRange getRndNum nameObj=owner"), std::string::npos);
    px::Log::setSink(nullptr);
    px::Log::setMuted(false);
}

TEST(RandomRange, SettingsThatWouldOverflowAreHeld) {
    px::Log::setMuted(true);
    // This range spans a billion and one numbers; the bag stops at kMaxCount instead of storing
    // them all.
    ClassControllRandomRange wide({0.0f, 1e9f}, "test");
    EXPECT_EQ(wide.arrNumRange.size(), size_t(ClassControllRandomRange::kMaxCount));
    // Converting NaN or an out-of-range float to int is undefined in C++, so NaN becomes 0 and
    // huge values stop at the limit of their sign.
    EXPECT_EQ(GenerationRandom::roundWhole(NAN), 0);
    EXPECT_EQ(GenerationRandom::roundWhole(1e30f), GenerationRandom::kLargestWhole);
    EXPECT_EQ(GenerationRandom::roundWhole(-INFINITY), -GenerationRandom::kLargestWhole);
    px::Log::setMuted(false);
}

// A source that answers outside the bag (a faulty one) still never reads outside it.
TEST(RandomRange, AFaultySourceCannotReadOutsideTheBag) {
    // ScriptedRandom would fail the test on an answer outside the range, so this source returns
    // its number unchecked.
    struct Faulty : GenerationRandom {
        int answer;
        explicit Faulty(int a) : answer(a) { install(this); }
        ~Faulty() override { install(nullptr); }
        int range(int, int) override { return answer; }
    };
    // The bag's valid indexes are 0 to 2: one answer is below them, one just past the end and one
    // far beyond.
    for (int answer : {-5, 3, 1000}) {
        Faulty faulty(answer);
        ClassControllRandomRange bag({1.0f, 3.0f}, "test");
        int n = bag.getRndNum();
        EXPECT_TRUE(n >= 1 && n <= 3) << answer;
    }
}

TEST(WholeDraws, BoundsRoundHalfToEvenAndTheUpperIsExclusive) {
    {
        // Leaving this block uninstalls the script, so the draws further down come from the
        // reseeded generator.
        ScriptedRandom script({});
        GenerationRandom::drawWhole({3.0f, 5.0f});
        GenerationRandom::drawWhole({2.5f, 3.5f});
        GenerationRandom::drawWhole({4.0f, 4.0f});
        const std::vector<std::pair<int, int>> asked = {{3, 5}, {2, 4}, {4, 4}};
        EXPECT_EQ(script.asked(), asked);
    }

    std::set<int> seen;
    px::Random::generation().reseed(3, 7);
    // Enough draws to meet both 3 and 4, while a 5 would show that the upper bound had been let
    // in.
    for (int i = 0; i < 400; ++i)
        seen.insert(GenerationRandom::drawWhole({3.0f, 5.0f}));
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
    // Equal bounds would be an empty range under the exclusive rule, yet they give the bound
    // itself.
    EXPECT_EQ(GenerationRandom::drawWhole({4.0f, 4.0f}), 4);
}

TEST(KoefLevelMode, ProfiDoublesAndStandardRestores) {
    EXPECT_EQ(ClassKoefLevelMode::KoefCountTreningNeed, 1.0f);
    ClassKoefLevelMode::Activate(true);
    EXPECT_EQ(ClassKoefLevelMode::KoefCountTreningNeed, 2.0f);
    // The coefficient is static and outlives the test, so this call also puts back the 1.0 that
    // the first check relies on.
    ClassKoefLevelMode::Activate(false);
    EXPECT_EQ(ClassKoefLevelMode::KoefCountTreningNeed, 1.0f);
}

TEST(DataLevel, TypeNames) {
    EXPECT_EQ(ClassDataLevel::typeNameOf(1), "Обучение");
    EXPECT_EQ(ClassDataLevel::typeNameOf(2), "Челленж");
    EXPECT_EQ(ClassDataLevel::typeNameOf(3), "Зарядить генератор");
    EXPECT_EQ(ClassDataLevel::typeNameOf(4), "Подключить электричество");
    // 0 and 5 lie just outside the known types 1 to 4 and give an empty name.
    EXPECT_EQ(ClassDataLevel::typeNameOf(0), "");
    EXPECT_EQ(ClassDataLevel::typeNameOf(5), "");
}

// A mixed track takes over the settings of the next creators at the parts of its height.
#include <gtest/gtest.h>

#include "GenerationTest.h"
#include "generation/PipeKind.h"

namespace {
StructTruba kind(const std::string& pipe, glm::vec2 step, glm::vec2 size) {
    StructTruba k(px::AssetRef{"templates/pipes/" + pipe});
    k.minMaxStep = step;
    k.minMaxSize = size;
    return k;
}

class MixedTrack : public GenerationTest {
protected:
    // Three parts: concrete only, then springs only, then glass only.
    void SetUp() override {
        GenerationTest::SetUp();
        first = level("base");
        second = level("base");
        third = level("base");
        first->arrStructRangesTrubs = {kind("concrete", {1, 1}, {2, 4})};
        second->arrStructRangesTrubs = {kind("spring", {1, 1}, {3, 3})};
        second->arrStructRangesTrubs[0].countNeed = 1000;
        third->arrStructRangesTrubs = {kind("glass", {1, 1}, {2, 2})};
        first->addNewAlgoritmsBasedOnTrack({first, second, third});
    }
    void buildFirst(float height) {
        first->needHeight = height;
        first->init();
        first->activate(false);
    }
    // The top of the first pipe of a kind, or -1.
    float firstTopOf(const std::string& kindName) const {
        for (const auto& h : first->arrCreatedTrubs)
            if (h->className() == kindName)
                return pipeTopOf(*h.get());
        return -1;
    }
    ClassCreatorTrubsRnd* first = nullptr;
    ClassCreatorTrubsRnd* second = nullptr;
    ClassCreatorTrubsRnd* third = nullptr;
};
}  // namespace

// Height 300 in three parts: the settings switch at the first non-moving concrete or spring
// pipe whose top is at or above 100, and again at or above 200.
TEST_F(MixedTrack, SwitchesAtTheThirdsOfItsHeight) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        px::AppConfig::current().seed = seed;
        SetUp();
        buildFirst(300);
        const auto& pipes = first->arrCreatedTrubs;
        size_t i = 1;
        for (; pipes[i]->className() == "ClassBeton"; ++i) {
            const bool isSwitch = pipeTopOf(*pipes[i].get()) >= 100;
            if (isSwitch)
                break;
        }
        EXPECT_GE(pipeTopOf(*pipes[i].get()), 100.0f);
        EXPECT_LT(pipeTopOf(*pipes[i - 1].get()), 100.0f);
        for (++i; pipes[i]->className() == "ClassPruzhina"; ++i)
            if (pipeTopOf(*pipes[i].get()) >= 200)
                break;
        EXPECT_GE(pipeTopOf(*pipes[i].get()), 200.0f);
        EXPECT_LT(pipeTopOf(*pipes[i - 1].get()), 200.0f);
        for (++i; i + 1 < pipes.size(); ++i)
            EXPECT_EQ(pipes[i]->className(), "ClassSteklo");
        EXPECT_TRUE(first->arrHeightAddNextAlgoritm.empty());
        EXPECT_TRUE(first->tracksNewAlgoritm.empty());
        // The second part's table itself was used: its own counters moved.
        EXPECT_GT(second->arrStructRangesTrubs[0].countCreated, 0);
    }
}

// 100 in three parts is 33.333332 a part in floats; summed three times that is just below 100
// and would ask for a third switch with no creator behind it.
TEST_F(MixedTrack, FloatErrorAddsNoSwitchWithoutACreator) {
    buildFirst(100);
    EXPECT_FALSE(first->isBuildStopped());
    EXPECT_GT(firstTopOf("ClassPruzhina"), 33.3f);
    EXPECT_GT(firstTopOf("ClassSteklo"), 66.6f);
    EXPECT_TRUE(first->arrHeightAddNextAlgoritm.empty());
    EXPECT_FALSE(logHas("ClassCreatorTrubsRnd activateNextAlgoritm"));
}

TEST_F(MixedTrack, AGonePartKeepsTheCurrentSettingsUntilTheNext) {
    world.destroy(second->object());
    buildFirst(300);
    EXPECT_TRUE(logHas("the next part's creator is gone"));
    EXPECT_EQ(firstTopOf("ClassPruzhina"), -1.0f);
    EXPECT_GT(firstTopOf("ClassSteklo"), 200.0f);
}

TEST_F(MixedTrack, MovingConcreteIsTakenOverFromWhereTheSwitchHappened) {
    second->isBetonMove = true;
    second->speedMoveBeton = 0.05f;
    second->stepMoveBeton = 4;
    buildFirst(300);
    EXPECT_TRUE(first->isBetonMove);
    EXPECT_FLOAT_EQ(first->speedMoveBeton, 0.05f);
    EXPECT_EQ(first->stepMoveBeton, 4);
    // Lifts are made from the switching pipe up: the first concrete pipe to reach 100.
    const size_t from = size_t(first->indStartMoveBeton);
    EXPECT_EQ(first->arrCreatedTrubs[from]->className(), "ClassBeton");
    EXPECT_GE(pipeTopOf(*first->arrCreatedTrubs[from].get()), 100.0f);
    EXPECT_LT(pipeTopOf(*first->arrCreatedTrubs[from - 1].get()), 100.0f);
    EXPECT_EQ(first->arrCreatedTrubs[from + 1]->className(), "ClassPruzhina");
}

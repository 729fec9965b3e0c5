// The collection's global level numbers across its groups, and a designer's active template.
#include <gtest/gtest.h>

#include "ColumnTest.h"

TEST_F(ColumnTest, LevelNumbersRunAcrossTheGroups) {
    // Levels count from 0 straight through the groups, so the three groups begin at 0, 10 and 22,
    // and the last level is 29.
    makeCollection(std::vector<int>{10, 12, 8});
    EXPECT_EQ(collection->levelCount(), 30);
    EXPECT_EQ(collection->getLevelTrack(10), collection->groups()[1]->child(0));
    EXPECT_EQ(collection->getLevelTrack(29), collection->groups()[2]->child(7));
    EXPECT_EQ(collection->getLevelTrack(30), nullptr);
    EXPECT_EQ(collection->getLevelTrack(-1), nullptr);
    // Groups count from 1, which leaves 0 to mean that the level is in no group.
    const std::pair<int, int> groupOfLevel[] = {{0, 1},  {9, 1},  {10, 2}, {21, 2},
                                                {22, 3}, {29, 3}, {30, 0}, {-1, 0}};
    for (const auto& [level, group] : groupOfLevel)
        EXPECT_EQ(collection->getNumGroupByLevel(level), group) << level;
    // An unknown group also gives 0, the same answer as group 1, so the result alone does not show
    // that a group exists.
    const std::pair<int, int> firstOfGroup[] = {{1, 0}, {2, 10}, {3, 22}, {4, 0}, {0, 0}};
    for (const auto& [group, first] : firstOfGroup)
        EXPECT_EQ(collection->getNumFirstLevelInGroup(group), first) << group;
    EXPECT_EQ(collection->numActiveLevel, -1);
}

TEST_F(ColumnTest, TheLastActiveTemplateIsTheOneToPlayAndSeveralAreWarnedOf) {
    px::Object* root = world.createObject("Levels");
    // The root stays inactive until the templates and their active flags are set; switching it on
    // below lets the collection pick its level.
    root->setActive(false);
    px::Object* first = world.createObject("house1", root);
    px::Object* second = world.createObject("house2", root);
    for (int i = 0; i < 3; ++i) {
        makeTemplate("a" + std::to_string(i) + "_000", first);
        makeTemplate("b" + std::to_string(i) + "_000", second);
    }
    // These are levels 1 and 3 + 2 = 5; the later one wins, and both templates end up switched
    // off.
    first->child(1)->setActive(true);
    second->child(2)->setActive(true);
    collection = root->addBehaviour<ClassTrackCollection>();
    root->setActive(true);
    EXPECT_EQ(collection->numActiveLevel, 5);
    EXPECT_EQ(collection->numCurGroup, 2);
    EXPECT_FALSE(first->child(1)->activeSelf());
    EXPECT_FALSE(second->child(2)->activeSelf());
    EXPECT_TRUE(logHas("ClassTrackCollection НЕОДНОЗНАЧНЫЙ АКТИВНЫЙ УРОВЕНЬ"));
}

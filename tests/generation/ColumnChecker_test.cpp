// The column check: a house's angles keep the turn rule and its last template is marked.
#include <gtest/gtest.h>

#include "generation/ClassColumnChecker.h"
#include "generation/ClassTrackCollection.h"
#include "platform/scene/World.h"

namespace {
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}
}  // namespace

TEST(ColumnChecker, RefusesWhatWouldTurnTheWrongWay) {
    struct Case {
        std::vector<std::string> names;
        const char* problem;  // "" when the column is fine
    };
    const Case cases[] = {
        {{"a_000", "b_045", "c_-45", "d_090", "e_180", "f_LAST_-135"}, ""},
        {{"a_000", "b_135", "c_LAST-135"},
         "group 1 b_135 then c_LAST-135: the jumper would turn from 135 the long way round and "
         "miss -135"},
        // 90 then 180 then -135 lands; 90, -90, 180 takes -90 to 180 the wrong way.
        {{"a_090", "b_180", "c_LAST_-135"}, ""},
        {{"a_-90", "b_LAST_180"}, "the jumper would turn from -90 the long way round and miss 180"},
        // Reached from -90 the camera stands at -180, from where 135 is turned to the short way.
        {{"a_-90", "b_-180", "c_LAST_135"}, ""},
        {{"a_000", "b_030", "c_LAST_000"}, "group 1 b_030: the angle 30 is not a multiple of 45"},
        {{"a_000", "b_045"}, "group 1: its last template is not marked _LAST_"},
    };
    for (const Case& c : cases) {
        const std::string problems = joined(ClassColumnChecker::check({c.names}));
        if (std::string(c.problem).empty())
            EXPECT_EQ(problems, "") << c.names.back();
        else
            EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    }
}

TEST(ColumnChecker, TheLevelSceneColumnsAreFine) {
    px::World world;
    world.loadSceneNow("AllLevels");
    const auto* collection = world.findFirst<ClassTrackCollection>(true);
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->levelCount(), 100);  // ten houses
    EXPECT_EQ(joined(ClassColumnChecker::check(*collection)), "");
}

// What the names of level templates tell: the angle, the last track of a house, a bonus level.
#include <gtest/gtest.h>

#include "generation/TrackNameMarkers.h"

// Two table tests fix how a template name is read, through static calls that need no world or
// scene. The angle comes from the last three characters, and a minus just before three digits also
// counts, so "07-135" gives -135 while "07135" gives 135. Anything that does not fit gives 0, the
// same answer as a real "000", so a caller cannot tell a malformed name from a straight track. The
// markers are searched for separately and do not depend on the angle.
TEST(TrackNames, TheAngleIsReadFromTheLastThreeCharacters) {
    const std::pair<const char*, int> cases[] = {{"house1_level01_000", 0},
                                                 {"house1_level02_045", 45},
                                                 {"house1_level03_-45", -45},
                                                 {"house1_level04_090", 90},
                                                 {"house1_level05_-90", -90},
                                                 {"house1_level06_180", 180},
                                                 {"house1_level07-135", -135},
                                                 {"house1_level07135", 135},
                                                 {"house1_level08-180", -180},
                                                 {"house1_level09_45", 0},
                                                 {"house1_level10", 0},
                                                 {"45", 0},
                                                 {"", 0},
                                                 {"level_LAST_-45", -45},
                                                 {"x--5", 0},
                                                 {"x+45", 0}};
    for (const auto& [name, angle] : cases)
        EXPECT_EQ(TrackNameMarkers::angleOf(name), angle) << name;
}

// The last-track marker needs an underscore on both sides: "_LAST_" counts even at the start of a
// name, while "LAST000" does not. The two flags are independent, so one name can carry both.
TEST(TrackNames, TheLastAndBonusMarkersAreFoundAnywhere) {
    struct Case {
        const char* name;
        bool isLast;
        bool isBonus;
    };
    const Case cases[] = {
        {"house1_level10_LAST_000", true, false}, {"_LAST_house1_000", true, false},
        {"house1_level10_LAST000", false, false}, {"house2_БОНУС_level05_045", false, true},
        {"БОНУС_LAST_090", true, true},           {"house1_level03_000", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TrackNameMarkers::isLast(c.name), c.isLast) << c.name;
        EXPECT_EQ(TrackNameMarkers::isBonus(c.name), c.isBonus) << c.name;
    }
}

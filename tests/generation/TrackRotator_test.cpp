// The signed turn from the camera's angle to a new track's angle.
#include <gtest/gtest.h>

#include "generation/ClassColumnChecker.h"
#include "generation/ClassTrackRotator.h"

// Two tables pin the turn between track angles in degrees and whether that turn ends on the new
// angle. The size of the turn is the smaller angle between the two, so 180 to -135 is 45 and not
// 315. Landing is judged round the full circle.
TEST(TrackRotator, TheTurnTakesTheAngleBetweenWithTheSignRule) {
    struct Case {
        int current, next, turn;
    };
    const Case cases[] = {
        {0, 90, 90},     {45, -45, -90},   {-180, 135, -45}, {180, -135, 45}, {0, 0, 0},
        {0, -180, -180}, {0, 180, 180},    {-45, 90, 135},   {90, 45, -45},   {180, 180, 0},
        {-180, 180, 0},  {135, -135, -90},  // the long way round: the rule as it stands
        {-135, 135, 90}, {90, -135, -135},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassTrackRotator::signedTurn(c.current, c.next), c.turn)
            << c.current << " -> " << c.next;
}

// 180 plus 45 is 225, the same direction as -135, so it lands. From 135 to -135 the turn is -90,
// which ends at 45, so it does not.
TEST(TrackRotator, ATurnLandsOnTheNewAngleExceptTheLongWayRound) {
    struct Case {
        int current, next;
        bool lands;
    };
    const Case cases[] = {{0, 90, true},     {45, -45, true},    {-180, 135, true},
                          {180, -135, true}, {135, -135, false}, {-135, 135, false},
                          {90, -135, false}, {-90, 180, false},  {90, -180, false},
                          {-90, -180, true}, {0, 180, true},     {135, 180, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ClassColumnChecker::turnLands(c.current, c.next), c.lands)
            << c.current << " -> " << c.next;
}

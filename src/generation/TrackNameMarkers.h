#pragma once
#include <string>

// What a level template's name tells the game: the track's angle in its last three characters,
// "_LAST_" for the last track of a house's column, "БОНУС" for a bonus level.
class TrackNameMarkers {
public:
    static const std::string LAST_MARKER;
    static const std::string BONUS_MARKER;

    // The angle in degrees the name ends with ("000", "045", "-45", "-90", "180"); a name ending
    // in 180 or 135 with a "-" before it gives the negative angle. 0 when the last three
    // characters do not read as a whole number.
    static int angleOf(const std::string& name);
    static bool isLast(const std::string& name);
    static bool isBonus(const std::string& name);
};

#pragma once
#include <string>
#include <vector>

class ClassTrackCollection;

// The rules a house's column of level templates keeps so that every jumper turns its track the
// right way: angles are multiples of 45 from -180 to 180, each turn from one track to the next
// lands on the next track's angle (the sign rule of the turn goes the long way round for some
// pairs, e.g. 135 then -135), and the last template of a group is marked "_LAST_".
class ClassColumnChecker {
public:
    // Each group's template names, in order; one message per broken rule.
    static std::vector<std::string> check(const std::vector<std::vector<std::string>>& groups);
    static std::vector<std::string> check(const ClassTrackCollection& collection);
    // The camera's running angle after a turn, brought back into -180..180 for the values a
    // turn can reach.
    static int normalise(int angle);
    // Whether the turn the sign rule makes from current lands on next.
    static bool turnLands(int current, int next);

private:
    static void checkGroup(const std::vector<std::string>& names, int groupNumber,
                           std::vector<std::string>& problems);
};

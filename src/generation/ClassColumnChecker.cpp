/*
 * Checks the template names of each group and collects readable messages instead of stopping at
 * the first problem. Both check overloads end in checkGroup, which reads the angles from the names
 * and then plays the turns through with the same signedTurn and normaliseAngel the game code
 * provides.
 */
#include "generation/ClassColumnChecker.h"

#include "camera/ClassCameraRacursController.h"
#include "generation/ClassTrackCollection.h"
#include "generation/ClassTrackRotator.h"
#include "generation/TrackNameMarkers.h"
#include "platform/scene/Object.h"

namespace {
// The % operator keeps the sign in C++, so -45 stays -45 and needs the 360 added to give 315.
int wrap360(int angle) {
    int a = angle % 360;
    return a < 0 ? a + 360 : a;
}
}  // namespace

int ClassColumnChecker::normalise(int angle) {
    return ClassCameraRacursController::normaliseAngel(angle);
}

bool ClassColumnChecker::turnLands(int current, int next) {
    // Compared modulo 360, so that 180 and -180 count as the same direction.
    return wrap360(current + ClassTrackRotator::signedTurn(current, next)) == wrap360(next);
}

std::vector<std::string> ClassColumnChecker::check(
    const std::vector<std::vector<std::string>>& groups) {
    std::vector<std::string> problems;
    // Groups are numbered from 1 in the messages.
    for (size_t g = 0; g < groups.size(); ++g)
        checkGroup(groups[g], int(g) + 1, problems);
    return problems;
}

std::vector<std::string> ClassColumnChecker::check(const ClassTrackCollection& collection) {
    std::vector<std::vector<std::string>> groups;
    for (const px::Object* group : collection.groups()) {
        std::vector<std::string>& names = groups.emplace_back();
        // Destroyed levels are left out, so their neighbours are checked as a direct pair.
        for (const px::Object* level : group->children())
            if (level->isAlive())
                names.push_back(level->name());
    }
    return check(groups);
}

// A level may be the first one played (the camera then stands at 0, and every angle is reached
// from 0 the right way), so the walk starts again from every template of the group.
void ClassColumnChecker::checkGroup(const std::vector<std::string>& names, int groupNumber,
                                    std::vector<std::string>& problems) {
    const std::string where = "group " + std::to_string(groupNumber);
    std::vector<int> angles;
    for (const std::string& name : names) {
        const int angle = TrackNameMarkers::angleOf(name);
        if (angle % 45 != 0 || angle < -180 || angle > 180)
            problems.push_back(where + " " + name + ": the angle " + std::to_string(angle) +
                               " is not a multiple of 45 from -180 to 180");
        // A bad angle is stored too, because angles and names must share their indexes in the walk
        // below.
        angles.push_back(angle);
    }
    // An empty group is reported here as well, and the test for it keeps back() from being called
    // on an empty list.
    if (names.empty() || !TrackNameMarkers::isLast(names.back()))
        problems.push_back(where + ": its last template is not marked " +
                           TrackNameMarkers::LAST_MARKER);
    // Shared by the walks from all starts, so a template that several of them fail to reach is
    // reported once.
    std::vector<bool> reported(names.size(), false);
    for (size_t start = 0; start < angles.size(); ++start) {
        int camera = angles[start];
        for (size_t i = start + 1; i < angles.size(); ++i) {
            if (!turnLands(camera, angles[i])) {
                if (!reported[i])
                    problems.push_back(where + " " + names[i - 1] + " then " + names[i] +
                                       ": the jumper would turn from " + std::to_string(camera) +
                                       " the long way round and miss " + std::to_string(angles[i]));
                reported[i] = true;
                // After a missed turn the running angle means nothing, so this walk ends; the
                // pairs further on are covered by the later starts.
                break;
            }
            // The walk goes on from the angle really reached, which may differ from the one in the
            // name by a full turn, as 180 does from -180.
            camera = normalise(camera + ClassTrackRotator::signedTurn(camera, angles[i]));
        }
    }
}

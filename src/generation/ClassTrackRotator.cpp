/*
 * Turns a track's name or angle list into a target angle and the signed turn that leads there from
 * the camera's running angle. Only the first angle of a list is used. The camera is read at the
 * moment of the call, so the stored turn does not follow later camera changes.
 */
#include "generation/ClassTrackRotator.h"

#include <cmath>

#include "camera/ClassCameraRacursController.h"
#include "generation/TrackNameMarkers.h"

PX_REGISTER(ClassTrackRotator) {
    PX_FIELD(newGlobalAngelTrack);
    PX_FIELD(localRotating);
}

void ClassTrackRotator::calculateRotating(const std::string& nameTrack) {
    calculateRotating(std::vector<int>{TrackNameMarkers::angleOf(nameTrack)});
}

void ClassTrackRotator::calculateRotating(const std::vector<int>& arrPossibleAngels) {
    if (arrPossibleAngels.empty())
        return;
    newGlobalAngelTrack = arrPossibleAngels.front();
    localRotating = signedTurn(currentCameraAngel(), newGlobalAngelTrack);
}

int ClassTrackRotator::signedTurn(int current, int next) {
    double between = std::fmod(std::fabs(double(next) - double(current)), 360.0);
    if (between > 180.0)
        between = 360.0 - between;
    const int magnitude = int(std::lround(between));
    int sign = current < next ? 1 : -1;
    // The half turn has two names, -180 and 180, so the plain comparison would pick the wrong way
    // round. From -180 to 90 the difference 270 folds to 90, and the turn is -90, since -270 is
    // the same angle as 90.
    if (current == -180 && next >= 1)
        sign = -1;
    if (current == 180 && next <= -1)
        sign = 1;
    return magnitude * sign;
}

int ClassTrackRotator::currentCameraAngel() {
    const ClassCameraRacursController* racurs = ClassCameraRacursController::Instance;
    return racurs ? racurs->currentAngel : 0;
}

/*
 * Lays a group's settings over a track's own, where a zero setting generally keeps the track's
 * value, and returns the height scaled for the group.
 */
#include "generation/ClassGroupLevelCorrector.h"

#include "generation/ClassCreatorTrubsRnd.h"

PX_REGISTER(ClassGroupLevelCorrector) {
    PX_FIELD(stepMoveBeton);
    PX_FIELD(speedMoveBeton);
    PX_FIELD(koefSpeedPila);
    PX_FIELD(zazorF);
    PX_FIELD(speedAnimFire);
    PX_FIELD(timeRed);
    PX_FIELD(timeBlack);
    PX_FIELD(koefHeight);
}

float ClassGroupLevelCorrector::correct(ClassCreatorTrubsRnd& track, float height) const {
    if (stepMoveBeton != 0)
        track.stepMoveBeton = stepMoveBeton;
    if (speedMoveBeton != 0.0f)
        track.speedMoveBeton = speedMoveBeton;
    if (koefSpeedPila != 0.0f)
        track.koefSpeedPila = koefSpeedPila;
    if (zazorF != 0.0f)
        track.zazorF = zazorF;
    if (timeBlack != 0.0f)
        track.timeBlack = timeBlack;
    if (timeRed != 0.0f)
        track.timeRed = timeRed;
    // Zero means no scaling, so the height comes back as passed and speedAnimFire is not handed
    // over; a koefHeight of 0.5 turns 200 into 100.
    if (koefHeight == 0.0f)
        return height;
    track.speedAnimFire = speedAnimFire;
    return height * koefHeight;
}

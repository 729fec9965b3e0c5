/*
 * Keeps one static factor, 1 at the start, that Activate overwrites.
 */
#include "generation/ClassKoefLevelMode.h"

float ClassKoefLevelMode::KoefCountTreningNeed = 1.0f;

void ClassKoefLevelMode::Activate(bool isProfi) {
    KoefCountTreningNeed = isProfi ? 2.0f : 1.0f;
}

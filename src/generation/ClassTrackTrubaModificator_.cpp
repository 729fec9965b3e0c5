/*
 * Registers the hand-changed pipe's marker, which has no fields.
 */
#include "generation/ClassTrackTrubaModificator_.h"

PX_REGISTER(ClassTrackTrubaModificator_) {}

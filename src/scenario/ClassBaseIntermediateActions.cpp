/*
 * Registers the fragment, which adds no fields or operations here.
 */
#include "scenario/ClassBaseIntermediateActions.h"

PX_REGISTER(ClassBaseIntermediateActions) {}

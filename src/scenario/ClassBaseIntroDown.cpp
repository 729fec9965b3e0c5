/*
 * Registers the fragment, with no fields or operations added here.
 */
#include "scenario/ClassBaseIntroDown.h"

PX_REGISTER(ClassBaseIntroDown) {}

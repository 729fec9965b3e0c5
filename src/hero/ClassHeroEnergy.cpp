/*
 * Registers the energy display marker; the body is empty because the class adds no fields.
 */
#include "hero/ClassHeroEnergy.h"

PX_REGISTER(ClassHeroEnergy) {}

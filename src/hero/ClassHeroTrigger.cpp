/*
 * Registers this hero marker; the body is empty because the class adds no fields.
 */
#include "hero/ClassHeroTrigger.h"

PX_REGISTER(ClassHeroTrigger) {}

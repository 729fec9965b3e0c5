/*
 * Registers the marker for a hero part; the body is empty because the class adds no fields.
 */
#include "hero/ClassHeroPartElement.h"

PX_REGISTER(ClassHeroPartElement) {}

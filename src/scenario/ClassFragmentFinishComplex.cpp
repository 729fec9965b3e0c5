/*
 * Registers the type; all its behaviour comes from the base class.
 */
#include "scenario/ClassFragmentFinishComplex.h"

PX_REGISTER(ClassFragmentFinishComplex) {}

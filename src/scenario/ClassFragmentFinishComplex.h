#pragma once

#include "scenario/ClassFragmentChangePosCam.h"

// The closing view at the end of a quarter's level: the same flight and win.
class ClassFragmentFinishComplex : public ClassFragmentChangePosCam {
    PX_BEHAVIOUR(ClassFragmentFinishComplex, ClassFragmentChangePosCam)
};

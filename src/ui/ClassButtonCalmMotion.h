#pragma once
#include "ui/ClassBaseButtonOnOff.h"

// The drawer's switch for calm motion (no camera shakes or sways, slower flights); "on" here is
// the calm state.
class ClassButtonCalmMotion : public ClassBaseButtonOnOff {
    PX_BEHAVIOUR(ClassButtonCalmMotion, ClassBaseButtonOnOff)
public:
    void start() override;
    void onClick() override;
};

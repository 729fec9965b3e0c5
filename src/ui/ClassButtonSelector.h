#pragma once
#include "ui/ClassBaseButton.h"

// The way to the house and level selector, open once a level has been won.
class ClassButtonSelector : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonSelector, ClassBaseButton)
public:
    void start() override;
};

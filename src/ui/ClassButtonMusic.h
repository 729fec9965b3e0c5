#pragma once
#include "ui/ClassBaseButtonOnOff.h"

// The menus' switch for the music: it shows and stores the switch and mutes the music. Init()
// applies the stored switch without any button.
class ClassButtonMusic : public ClassBaseButtonOnOff {
    PX_BEHAVIOUR(ClassButtonMusic, ClassBaseButtonOnOff)
public:
    static void Init();

    void start() override;
    void onClick() override;
};

#pragma once
#include "ui/ClassBaseButtonOnOff.h"

// The menus' switch for sound effects: it shows and stores the switch and mutes every sound.
// Init() applies the stored switch without any button, as the game does at start-up and at the
// start of each play scene.
class ClassButtonSound : public ClassBaseButtonOnOff {
    PX_BEHAVIOUR(ClassButtonSound, ClassBaseButtonOnOff)
public:
    static void Init();

    void start() override;
    void onClick() override;
};

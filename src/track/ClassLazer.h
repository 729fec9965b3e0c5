#pragma once
#include "track/ClassLightTruba.h"

class ClassSound;

// A laser pipe: its beam runs along the whole pipe, and grabbing it kills unless something
// protects the hero (the laser action).
class ClassLazer : public ClassLightTruba {
    PX_BEHAVIOUR(ClassLazer, ClassLightTruba)
public:
    px::Handle<ClassSound> soundBlast;
    px::Handle<px::Object> effect;  // the beam

    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
    // A red pipe's safety does not reach a laser.
    void startToSafe() override;
    void blast();
};

#pragma once
#include <string>

#include "core/ClassBaseAnimation.h"

class ClassSound;

// A lamp on a roof: its clip lights it (lampOn) and, after a pause, says it is done
// (lampOnAfterPause).
class ClassRoofLamp : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassRoofLamp, ClassBaseAnimation)
public:
    static const std::string ROOF_LAMPS_ON;
    static const std::string ROOF_LAMPS_ON_WITHPAUSE;
    static const std::string kClip;
    static constexpr float kVolume = 1.2f;

    px::Handle<ClassSound> soundlightRoofOn;

    void activate();
    void lampOn();
    void lampOnAfterPause();
};

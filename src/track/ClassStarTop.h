#pragma once
#include "track/ClassTruba.h"

class ClassTopRychag;

// The gold star top of a tower: scenery that cannot be grabbed. When the track is built it
// moves to just below the top of the current track; the finales flip its small lever and light
// the roof lamp through it.
class ClassStarTop : public ClassTruba {
    PX_BEHAVIOUR(ClassStarTop, ClassTruba)
public:
    static constexpr float kBelowTop = 5.0f;

    px::Handle<px::Object> effect;
    bool isTaked = false;
    px::Handle<px::Object> contactOnRoof;
    px::Handle<ClassTopRychag> topRychag;  // the small lever
    px::Handle<px::Object> roofLamp;       // the roof lamp it switches on

    void start() override;
    void onDestroy() override;
    void activate();
    void activateLampRoof();
    void LEVEL_TRACK_CREATED(px::Behaviour* creator);
};

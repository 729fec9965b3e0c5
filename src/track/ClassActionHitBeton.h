#pragma once
#include "track/ClassBaseActionFromTruba.h"

// The concrete grab: the hero holds the pipe for at least tapPause seconds, waits for the finger
// to lift, then is thrown on by a fixed force along his own up axis.
class ClassActionHitBeton : public ClassBaseActionFromTruba {
    PX_BEHAVIOUR(ClassActionHitBeton, ClassBaseActionFromTruba)
public:
    static constexpr float kReleaseForce = 1600.0f;

    px::RoutineId corWaitMouseUpForJump = 0;
    float tapPause = 0.2f;
    px::Handle<px::Object> rukaR;
    px::Handle<ClassTruba> currentTruba;
    px::Handle<px::Object> heroParent;

    void startAction(ClassTruba* e) override;
    virtual void hit_event();
    virtual void timeForJump();
    virtual void jump();
    virtual void addImpuls(float imp);

    void stopWaitMouseUpForJump();
    // Whether the place the hero leaves from counts as safe, and if so, tell the manager.
    void saveSafePosition();

private:
    px::Routine waitMouseUpForJump();
};

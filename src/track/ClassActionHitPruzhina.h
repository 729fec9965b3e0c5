#pragma once
#include "track/ClassActionHitBeton.h"

namespace px {
class Collider;
}
class ClassCreatorTrubsRnd;

// The spring grab: held at least kHoldSeconds, then letting go launches the hero with the
// track's spring force into a long flight, the camera following slowly; the flight ends when
// he starts to fall or the finger goes down again.
class ClassActionHitPruzhina : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitPruzhina, ClassActionHitBeton)
public:
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kFlightCameraDuration = 8.0f;
    static constexpr float kBelowRoof = 15.0f;
    static constexpr int kStepsToSuperMen = 18;

    px::Handle<px::Collider> heroCollider;
    float lastPosY = 0.0f;
    bool isFlyingUp = false;

    void startAction(ClassTruba* e) override;
    void hit_event() override;
    void jump() override;

private:
    ClassCreatorTrubsRnd* currentTrack() const;
    px::Routine flight();
    void endFlight();
    float cameraDurationBefore_ = 0.0f;
};

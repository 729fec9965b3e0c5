#pragma once
#include "platform/scene/Behaviour.h"

class ClassSound;

// The star above a track's top. A climb that ends on it waits for STAR_ON_UP_TAKED instead of a
// height; the hero ("Player") takes it by flying into it: a star for the wallet, its effect
// left playing where it was, and the star gone nine fixed steps later.
class ClassStarUpForTake : public px::Behaviour {
    PX_BEHAVIOUR(ClassStarUpForTake, px::Behaviour)
public:
    static constexpr int kStepsBeforeGone = 9;

    static ClassStarUpForTake* StarUpForTake;

    px::Handle<px::Object> effect;
    bool isTaken = false;

    void awake() override;
    void onDestroy() override;
    void onTriggerEnter(px::Collider& other) override;

private:
    void take();
};

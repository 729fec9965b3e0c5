#pragma once

#include "generation/Limits.h"
#include "platform/scene/Behaviour.h"

// The place a level is set in (a house with floors, a shaft in the ground, a training ground).
// One place is active in a scene; the camera hands it the look window of each framing.
class ClassBasePlace : public px::Behaviour {
    PX_BEHAVIOUR(ClassBasePlace, px::Behaviour)
public:
    static ClassBasePlace* BasePlace;

    Limits limitLookIntroMode;
    Limits limitsLookUpMode;
    Limits limitsLookDownMode;
    Limits limitLookIntroDMode;
    Limits limitsLook;
    bool isNeedActivate = true;

    void awake() override;
    void start() override;
    void onDestroy() override;

    virtual void setLimitsLook(Limits limits);
    // Fits the place to the level's track; the first built track calls it once.
    virtual void activate(px::Behaviour* e);

protected:
    // Every track built after the first one; the floors of a house grow with the column.
    virtual void trackBuilt(px::Behaviour* track);
    bool isActivated_ = false;

private:
    void LEVEL_TRACK_CREATED(px::Behaviour* track);
    bool isSubscribed_ = false;
};

#pragma once
#include "platform/scene/AssetRef.h"
#include "track/ClassBaseActionFromFishka.h"

class ClassSound;
class ClassVertolet;

// The helicopter ride: a helicopter on the hero's back lifts him (or, on a level played
// downwards, lets him down no faster than kMaxFallSpeed) until it is gone; a release does not
// throw him meanwhile.
class ClassActionHitVertolet : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitVertolet, ClassBaseActionFromFishka)
public:
    static constexpr float kMaxFallSpeed = 10.0f;
    static constexpr float kLiftBelowSpeed = 15.0f;
    static constexpr float kLiftForce = 50.0f;

    px::AssetRef prefVertolet;
    px::Handle<ClassVertolet> vertolet;
    px::Handle<ClassSound> soundEffect;
    float force = 0.0f;
    bool isActivate = false;  // the hero is being carried

    void startAction();
    void fixedUpdate() override;
    void onDestroy() override;
    void VERTOLET_PLAY_OVER(px::Behaviour* helicopter);
    void TIME_SCALE_0(px::Behaviour* arg);
    void TIME_SCALE_1(px::Behaviour* arg);

private:
    void subscribe(bool on);
    bool isSubscribed_ = false;
};

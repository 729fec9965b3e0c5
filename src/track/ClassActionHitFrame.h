#pragma once
#include "platform/scene/AssetRef.h"
#include "track/ClassBaseActionFromFishka.h"

class ClassFire;
class ClassSound;

// The flame action: a fire pipe's flame has reached the hero. He turns red and his death is
// decided at once; kBurnSeconds later he blows up and the fire that killed him stays out.
class ClassActionHitFrame : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitFrame, ClassBaseActionFromFishka)
public:
    static constexpr float kBurnSeconds = 0.3f;

    bool isInFrame = false;  // the hero is already burning
    px::Handle<ClassSound> soundNepoladki;
    px::Handle<px::Object> pointForBoom;
    px::AssetRef prefBigExplosionEffect;
    px::Handle<ClassFire> fireTouched;

    void start() override;
    void startAction(ClassFire* fire);
    void die();
    void reset();

private:
    void willFail();
    void breakAllHero();
};

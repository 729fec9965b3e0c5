#pragma once
#include "platform/scene/AssetRef.h"
#include "track/ClassBaseActionFromFishka.h"

class ClassMagnitSphere;
class ClassSound;

// The magnet power: a magnet field rides with the hero (a humming sound) until it is spent
// (MAGNIT_PLAY_OVER); then the magnets on hidden pipes come back.
class ClassActionHitMagnit : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitMagnit, ClassBaseActionFromFishka)
public:
    px::AssetRef prefMagicSphere;
    px::Handle<ClassMagnitSphere> magnitSphere;
    px::Handle<ClassSound> soundEffect;
    bool isActivate = false;

    void startAction();
    void MAGNIT_PLAY_OVER(px::Behaviour* sphere);
    void onDestroy() override;

private:
    void subscribe(bool on);
    bool isSubscribed_ = false;
};

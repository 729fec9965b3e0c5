#pragma once
#include "platform/scene/AssetRef.h"
#include "track/ClassFishka.h"

class ClassSound;

// The base of the pick-ups: taking one plays the shared pick-up sound and a flash that
// outlives the item.
class ClassBaseTakeFishka : public ClassFishka {
    PX_BEHAVIOUR(ClassBaseTakeFishka, ClassFishka)
public:
    px::Handle<ClassSound> soundTakeSingl;
    px::Handle<px::Object> prefLightBoom;
    bool isDestroyOnTake = false;

    void start() override;
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
};

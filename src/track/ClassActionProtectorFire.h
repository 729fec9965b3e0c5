#pragma once
#include "track/ClassBaseActionFromFishka.h"

class ClassHeroShitFire;

// The fire-shield power: a fire-shield item switches the hero's fire shield on; it stays on
// until the flames break it (FIRE_PROTECTOR_BREAKED).
class ClassActionProtectorFire : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionProtectorFire, ClassBaseActionFromFishka)
public:
    px::Handle<ClassHeroShitFire> protector;
    bool isSelected = false;

    void start() override;
    void onDestroy() override;
    void setActivate(bool isActivate);
    void fireHited() {}
    void FIRE_PROTECTOR_BREAKED(px::Behaviour* shield);

private:
    void subscribe(bool on);
    bool isSubscribed_ = false;
};

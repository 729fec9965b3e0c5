#pragma once
#include "track/ClassBaseActionFromFishka.h"

class ClassRukaHero;
class ClassSound;
class ClassPila;

// The saw action: closed hands caught in a saw decide the hero's death; kSecondsToCut later
// both forearms are cut off and he collapses. The hand shield takes the saw instead.
class ClassActionHitPila : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitPila, ClassBaseActionFromFishka)
public:
    static constexpr float kSecondsToCut = 0.7f;

    px::Handle<ClassRukaHero> rukaLeft;
    px::Handle<ClassRukaHero> rukaRight;
    px::Handle<ClassSound> soundOnBrown;
    px::Handle<ClassSound> soundUdushenieKor;
    bool isInPila = false;  // the hands are inside a saw
    px::Handle<ClassPila> pilaTouch;

    void start() override;
    void handsEnterInPila(ClassPila* pila);
    void handsStayInPila(ClassPila* pila);
    void handsExitFromPila();
    void pilaTouched();
    void breakFromPila();
};

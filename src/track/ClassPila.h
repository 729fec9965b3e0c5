#pragma once
#include "track/ClassFishka.h"

class ClassSound;
namespace px {
class ParticleSystem;
}

// A saw that runs up and down its groove along a pipe, its blade spinning. Closed hands inside
// it are caught: it holds still and cuts (sparks and the cutting sound) and the hero's saw
// action decides what follows. Open hands fly through it untouched.
class ClassPila : public ClassFishka {
    PX_BEHAVIOUR(ClassPila, ClassFishka)
public:
    static int countActivePila;

    float upY = 0.0f;
    float downY = 0.0f;
    float speed = 5.0f;
    float speedRotate = 1.0f;
    float lengPilahtWay = 1.0f;
    int cours = 1;
    bool isPaingIskry = false;
    bool isTriggered = false;
    px::Handle<px::ParticleSystem> iskryUp;
    px::Handle<px::ParticleSystem> iskryDown;
    px::Handle<ClassSound> soundStandart;
    px::Handle<ClassSound> soundCuting;
    px::Handle<px::Object> lezvie;
    bool isDontMove = false;
    px::Handle<ClassHeroGameAnimations> hero;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void placeOnTrub(ClassTruba* myParentTruba) override;
    void setAction() override;
    void stopAction();
    void triggerHeroExit(ClassHeroGameAnimations* hero) override;
    void onTriggerStay(px::Collider& other) override;
    void playDefouldSound() override;
    void stopDefouldSound() override;

private:
    void layGroove(ClassTruba& pipe);
    void setSparks(bool on);
    float pipeScaleY() const;
    bool isCounted_ = false;
};

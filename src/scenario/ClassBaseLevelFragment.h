#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;
class ClassSound;

// One scripted piece of a level (an intro, a climb, a finale). The level player above it
// activates it, and it announces its own end on the bus with FRAGMENT_OVERPLAY; after a death
// the player restarts it with replay or continuePlay instead.
class ClassBaseLevelFragment : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseLevelFragment, px::Behaviour)
public:
    px::Handle<ClassHeroGameAnimations> hero;
    px::Handle<ClassSound> soundVzlet_Singlton;
    bool _isModeDown = false;
    bool isActive = false;
    bool isDestroyAfterOverplay = true;
    bool isSetLimitsInActivate = false;
    bool isShowHintOnCamComesToHero = false;
    bool isOverplayOnlyOnCloseHint = false;
    // The hint shown by showHint. Messages are not in the game yet, so a fragment with one
    // behaves as one without (the hint counts as closed at once).
    px::Handle<px::Object> message;
    bool isMoveHorizontal = false;
    bool isCamChangeRotate = false;
    px::Handle<px::Object> putObjOnMe;
    px::Handle<px::Object> firstParentObjPutOnMe;

    bool isModeDown() const { return _isModeDown; }

    void start() override;
    virtual void activate(ClassHeroGameAnimations* newHero);
    virtual void replay(ClassHeroGameAnimations* newHero);
    virtual void continuePlay(ClassHeroGameAnimations* newHero, glm::vec3 atLocalPosition);
    virtual void hintClosed();
    virtual void overplay();
    virtual void stop();
    virtual void camStartGoToHero(float duration, int smouthMode);
    virtual void camComesToHero();
    void onDestroy() override;

    void showHint();

protected:
    // Stores the hero and puts his triggers and colliders back to their start settings.
    void takeHero(ClassHeroGameAnimations* newHero);
    ClassSound* vzletSound();
    void putBackObjPutOnMe();

    // The game camera, reached only through these.
    static bool hasCamera();
    static void camSetCanRotate(bool isCanRotate);
    void camFlyToHero(float duration, bool isCallBackOnArrival, int smouthMode);
    static void camFollowTarget();
    static void camSetDurationMove(float duration);
    static void camAddDurationMove(float add);
    static void camSetUpMode(float duration, float addY, bool isNeedSetLimits);
    static void camSetDownMode(float duration, float addY, bool isNeedSetLimits);
    static void camOnAndFixTraking();
    static void camStopFollow();
    static void camFixTraking();
    // The running angle of the level's towers (0 without the angle bookkeeping).
    static int camAngle();
};

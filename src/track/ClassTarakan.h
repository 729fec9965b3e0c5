#pragma once
#include "track/ClassFishka.h"

class ClassSound;
class ClassStarFlyToAll;

// A cockroach on a pipe. It walks up and down between its neighbours on the pipe, pauses now and
// then, stands while the hero holds its pipe, and holds a star: when the hero's hands touch it, it
// dies, its star flies off and TARAKAN_HIT goes out with that star.
class ClassTarakan : public ClassFishka {
    PX_BEHAVIOUR(ClassTarakan, ClassFishka)
public:
    // A pipe shorter than this gives a cockroach no room to walk.
    static constexpr float kMinScaleToWalk = 5.0f;
    // A walking range narrower than this (pipe-local) keeps it standing.
    static constexpr float kMinWalkRange = 0.2f;
    // Its length with a margin, so it never touches the items beside it.
    static constexpr float kLengthMargin = 1.15f;

    float moveDownLimitY = 0.0f;
    float moveUpLimitY = 0.0f;
    float speedGo = 0.1f;  // world units a fixed step until the limits are worked out
    bool isStartGo = false;
    bool isRndCours = true;
    bool isDied = false;
    bool isCalculateLimitsOnStart = false;
    int coursGo = 1;
    int timeAction = 10;
    bool isStatic = false;
    bool isStopWithPause = true;
    bool isSolution = false;
    px::Handle<px::Object> telo;
    px::Handle<px::Object> teloDie;
    px::Handle<ClassStarFlyToAll> starFly;
    px::Handle<ClassSound> soundTakeSingl;
    px::Handle<ClassSound> soundShip;
    px::Handle<px::Object> number;
    px::Handle<px::Object> objectHideOnTake;
    bool isNumberActivated = false;
    int indexNumber = 0;

    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    void setStaticOrDynamic(bool isTarakanStaticOnRed, bool isTarakanStaticOnBeton);
    void calculateLimitsOnStart();
    void setActiveNumber();
    // Shown dead; its star can no longer be taken.
    void setDie();
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
    void heroStopOnMyTruba(ClassHeroGameAnimations* hero) override;

    void HERO_HANDS_UP(px::Behaviour* arg);
    void HERO_DIED(px::Behaviour* arg);

private:
    void startWalk();
    void stopWalk();
    void walkStep();
    void standStep();
    void playCrawl(bool isCrawling);
    void waitHeroLetsGo(bool isWaiting);
    void heroLetGo();
    bool isWaitingHero_ = false;
};

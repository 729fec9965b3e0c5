#pragma once
#include "scenario/ClassBaseLevelDirectionHero.h"

class ClassTrubaJumper;

// The climb of a track in a column: it ends when the hero reaches the next track's jumper,
// which then turns the next track to its angle while the camera swings round, and the hero is
// handed over to that track.
class ClassMoveToJumper : public ClassBaseLevelDirectionHero {
    PX_BEHAVIOUR(ClassMoveToJumper, ClassBaseLevelDirectionHero)
public:
    // A "jumper" pipe grabbed this far above the jumper reaches it.
    static constexpr float kJumperGrabAbove = 5.0f;
    // The goal of the watch: the jumper's height plus its plate's height divided by this.
    static constexpr float kPlateDivider = 1.9f;
    static constexpr int kPauseBeforeTurn = 40;
    static constexpr int kFloorPushSteps = 29;
    static constexpr float kFloorPush = 15.0f;

    px::Handle<ClassTrubaJumper> jumperOnStartTrack;
    px::Handle<ClassTrubaJumper> jumperOnEndTrack;
    bool isPauseOnTouchJumper = false;

    void setStartJumper(ClassTrubaJumper* jumper);
    void setEndJumper(ClassTrubaJumper* jumper);
    void setPauseOnTouchJumper();
    void setContinousOnTouchJumper();

    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;
    void replay(ClassHeroGameAnimations* newHero) override;
    void continuePlay(ClassHeroGameAnimations* newHero, glm::vec3 atPosition) override;
    void onDestroy() override;

    void touchJumper(bool isNeedCloseHand);
    void rotateOrEnd(bool isNeedCloseHand, bool isNeedPauseBeforeStartTotate);
    void endJumperRotating();
    void endCamRotating();

    void HERO_HIT_BETON(px::Behaviour* sender);
    void HERO_TOUCH_POL(px::Behaviour* sender);

private:
    px::Routine jumperWatch();
    px::Routine pushOffTheFloor();
    void startJumperWatch();
    void turnEndJumper();
    float heroLocalY() const;
    bool isHeroDying() const;
    void letHeroTap(bool isAllow);

    // The jumpers, reached only through these.
    ClassTrubaJumper* startJumper() const;
    ClassTrubaJumper* endJumper() const;
    // The wall of background cubes goes on in the end jumper's space.
    void putCubesUnderEndJumper();
    bool hasStartJumper() const;
    bool hasEndJumper() const;
    bool endJumperTurns() const;
    float endJumperLocalY() const;
    float endJumperPlateHeight() const;
    float startJumperCamDuration() const;
    bool startJumperLooksDown() const;
    bool startJumperIsHorizontal() const;
    void hideRailings(bool isStart, bool isEnd);
    void putHeroUnderEndJumper(bool isUnderItsTrack);
    void putHeroOnNewTrackStart();
    void setEndJumperRotatingResultToCamAngle();
    void activateEndJumper(bool isWithCallback);
    void freezeHeroAxesFor(bool isStartJumper);
    void swingCameraForEndJumper();
};

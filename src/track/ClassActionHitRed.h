#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "track/ClassActionHitBeton.h"

class ClassRed;
class ClassRukaHero;
class ClassPartHero;

// The red grab. A safe touch (a safe or black pipe, or a cockroach killed in the same grab) is
// the concrete grab. A dangerous one burns the hero: the first turns him pink and throws him
// off after tapPause (0.5 s) whatever the finger does; a second one while he is still pink (the
// count holds until his colours are reset) kills him. Each red pipe burns only once.
class ClassActionHitRed : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitRed, ClassActionHitBeton)
public:
    static constexpr float kSafePause = 0.2f;
    static constexpr float kBurnPause = 0.5f;
    static constexpr float kSideThrowForce = 1600.0f;

    px::Handle<px::Object> positionSmoke;
    px::Handle<ClassRukaHero> rukaLeft;
    px::Handle<ClassRukaHero> rukaRight;
    int timeStayOnRed = 40;
    float speedToRed = 0.01f;
    int countRedTouched = 0;  // 0 normal, 1 pink, 2 red
    std::vector<px::Handle<ClassPartHero>> arrRendersToRed;
    px::Material redMat;
    px::Material pinkMat;
    px::Material normalMat;
    px::Handle<ClassRed> tochedtruba;
    bool isSafeTouched = false;
    bool isTimeStopBeforJump = false;  // a red grab is pending; others wait for its release

    void start() override;
    void startAction(ClassTruba* e) override;
    void hit_event() override;
    void playTouchSound() override;
    void timeForJump() override;

    void redTouching();
    void createRed();
    void setNormalMat();
    void blast();

private:
    void setMat(const px::Material& m, int count);
    void setSparks(bool on);
    bool isProtectorOn() const;
    void protectorTouchRed();
    bool isLevelSideways() const;
    void throwOff();
};

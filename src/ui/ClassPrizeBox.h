#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"

class ClassAllStars;
class ClassPrizeStar;
class ClassSound;
namespace px {
class ParticleSystem;
}

// The gift box of a prize: it wiggles now and then while it waits; opened, it shakes hard and
// lets its stars out one after another towards the star counter.
class ClassPrizeBox : public px::Behaviour {
    PX_BEHAVIOUR(ClassPrizeBox, px::Behaviour)
public:
    using CallBack = px::Callback;
    static constexpr int kFirstWiggleSteps = 60;
    static constexpr int kStepsBetweenWiggles = 200;

    int frameStepDelay = 1;  // fixed steps between two stars
    int countPrizes = 30;
    px::Handle<ClassPrizeStar> prizeStar;  // the template star inside the box
    px::Handle<ClassAllStars> allStars;
    CallBack funcOnOver;
    px::Handle<ClassSound> sounBox;
    px::Handle<px::ParticleSystem> effect;

    void start() override;
    // Puts the n stars in the wallet at once, then shows them leaving the box; the callback runs
    // when the last one has left.
    void startGivePrize(int n, CallBack callback);

private:
    void wiggle();
    void afterWiggle();
    void removeEffect();
    void releaseStars();
    void releaseNext();
    void launchStar(int index);
    int released_ = 0;
};

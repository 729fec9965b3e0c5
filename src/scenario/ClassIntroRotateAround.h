#pragma once

#include "scenario/ClassBaseLevelIntro.h"

// The fragment's object (the scenery it carries) turns slowly about the vertical for as long as
// it exists; the intro itself ends three fixed steps after it starts, whatever the player does.
class ClassIntroRotateAround : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassIntroRotateAround, ClassBaseLevelIntro)
public:
    static constexpr int kStepsToEnd = 3;

    float speedRotate = 0.4f;
    float speedMoveToGamePos = 1.0f;
    px::Handle<px::Object> transformGamePlace;
    px::Handle<px::Object> transformIntroPlace;
    bool isStopRotate = false;

    void activate(ClassHeroGameAnimations* newHero) override;
    void fixedUpdate() override;

protected:
    void startRotateAround();

private:
    int stepsLeft_ = -1;
};

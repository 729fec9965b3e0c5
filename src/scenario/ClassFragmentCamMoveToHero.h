#pragma once

#include "scenario/ClassSelectCamModeLookToHero.h"

class ClassSound;

// The camera flies to the hero; on arrival the level may be won (NEED_SHOW_WIN) and the
// fragment ends, or its hint's closing ends it.
class ClassFragmentCamMoveToHero : public ClassSelectCamModeLookToHero {
    PX_BEHAVIOUR(ClassFragmentCamMoveToHero, ClassSelectCamModeLookToHero)
public:
    static constexpr float kEndingVolume = 0.6f;

    px::Handle<ClassSound> soundEndLevel_Singlton;
    float durationCam = 2.0f;
    int smouthMode = 0;
    bool isNeedShowWin = false;
    bool isFinishLevelOnActivate = false;

    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;

private:
    void finishLevelSounds();
    // The current track's sounds fall silent for the level's end.
    void lockTrackSounds();
};

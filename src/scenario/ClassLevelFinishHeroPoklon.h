#pragma once

#include "scenario/ClassBaseLevelFragment.h"

class ClassSound;

// The hero's bow at the end of a level: the music stops for the ending tune, the camera comes
// to the hero, the tower slides back and he bows; the bow's end ends the fragment.
class ClassLevelFinishHeroPoklon : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassLevelFinishHeroPoklon, ClassBaseLevelFragment)
public:
    static constexpr float kVolume = 0.6f;
    static constexpr float kFlight = 2.0f;
    static constexpr float kTrackBack = 2.5f;
    static constexpr float kTrackBackSeconds = 2.0f;

    px::Handle<ClassSound> soundEndLevel_Singlton;
    px::Handle<ClassSound> soundTrubaMove;

    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;
    void onDestroy() override;
    void HERO_MADE_POKLON(px::Behaviour* e);

private:
    void subscribe(bool isOn);
    bool isSubscribed_ = false;
};

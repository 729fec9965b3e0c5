#pragma once
#include <glm/vec3.hpp>

#include "scenario/ClassBaseLevelFragment.h"

// The house's lights switched on from its roof: the camera turns to the roof, the roof lamp
// lights, the day comes, and the hint's closing lets the hero play on. It stays in the level
// player's list, so a looping player plays it again.
class ClassFragmentHouseElectroOn : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassFragmentHouseElectroOn, ClassBaseLevelFragment)
public:
    static constexpr float kVolume = 0.6f;
    static constexpr float kHintCloseDelay = 1.5f;

    glm::vec3 posCamFirstMomentTop{0.0f};
    glm::vec3 rotCamFirstMomentTop{0.0f};
    float durationCamGoToRoof = 1.5f;
    bool isNeedPauseOnLookRoof = false;
    px::Handle<px::Object> objectActivateOnLampOn;

    void start() override;
    void activate(ClassHeroGameAnimations* newHero) override;
    void hintClosed() override;
    void onDestroy() override;

    void ROOF_LAMPS_ON(px::Behaviour* e);
    void ROOF_LAMPS_ON_WITHPAUSE(px::Behaviour* e);

private:
    void camArrivedAtRoof();
    void unsubscribe();
    // The star top on this object, if any: its small lever and its roof lamp.
    void activateStarTop();
    void activateLampRoof();
    // The main light to day. (The light controller comes with the scene look.)
    void setLightControllerDay();
    // One star more in the wallet. (The star wallet comes with the game modes.)
    void addStar(int count);

    bool isLampsOnHandled_ = false;
    bool isLampsSubscribed_ = false;
    bool isPauseSubscribed_ = false;
    bool isLit_ = false;
};

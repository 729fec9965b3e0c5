#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;

// The single owner of the hero in a game scene. For now it keeps the two positions the climb
// needs (where the level started, the last safe place) and the direction of the level; placing,
// restoring and replaying the hero come with the level flow.
class ClassHeroControlManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassHeroControlManager, px::Behaviour)
public:
    static ClassHeroControlManager* HeroControlManager;

    px::Handle<ClassHeroGameAnimations> hero;
    glm::vec3 startLevelPosition{0.0f};
    glm::vec3 safeLevelPosition{0.0f};
    float addToStartY = 0.0f;
    // The current level is played downwards.
    bool isModeMoveToDown = false;

    void awake() override;
    void onDestroy() override;
    void saveSafePosition();
    void saveStartLevelPosition();
    // The hero's body hit the roof lever: he holds on where he is and takes no more taps. (The
    // level player and the track's pipes, which also stop here, come with the level flow.)
    void winRychagTouched();
    // Stops the concrete grab's release wait, its routines and its scheduled calls.
    void clearWaitMouseUpCorotines();
};

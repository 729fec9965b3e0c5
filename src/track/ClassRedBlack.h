#pragma once
#include <glm/vec4.hpp>

#include "track/ClassRed.h"

class ClassSound;

// A red-black pipe: it turns harmless black and back to burning red, on and on (each turn takes
// kTurnSeconds). Grabbed black it is held like concrete; a hero still holding it when it has
// turned red is burned as by a fresh red grab.
class ClassRedBlack : public ClassRed {
    PX_BEHAVIOUR(ClassRedBlack, ClassRed)
public:
    static constexpr float kTurnSeconds = 0.3f;

    px::Handle<ClassHeroGameAnimations> heroTouch;  // the hero while he holds this pipe
    float timeRed = 0.3f;                           // seconds red, after the turn
    float timeBlack = 1.0f;                         // seconds black, after the turn
    float pauseStartToBlack = 0.0f;  // the first change; 0 means a random time within timeBlack
    px::Handle<ClassSound> soundTouch;
    glm::vec4 glowOnColor{1.0f, 0.0f, 0.0f, 1.0f};  // the halo while red

    void awake() override;
    void start() override;
    void startToBlack();
    void startToRed();
    void setRedOverMoveBeton(ClassTruba* trubaOverBeton) override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
    void heroLeave() override;
    // A red-black pipe never stays safe: its cycle goes on.
    void startToSafe() override;

    // Animation and tween ends.
    void onBlack();
    void onRed();

private:
    void tweenTo(const glm::vec4& pipe, const glm::vec4& glow, void (ClassRedBlack::*done)());
    glm::vec4 redColor_{1.0f, 0.0f, 0.0f, 1.0f};
};

#pragma once
#include <vector>

#include "track/ClassTruba.h"

namespace px {
class Animator;
class ParticleSystem;
}  // namespace px
class ClassSound;

// A fire pipe: it can never be grabbed; its flame burns and goes out on the cycle of its
// "startFire" animation, whose events light it (startAnimFire) and put it out (startAnimPause).
// Each pipe starts at a random point of its cycle. A flame kills a hero it touches while it
// burns or up to kFlameAfterglowSteps after it went out (ClassFrames).
class ClassFire : public ClassTruba {
    PX_BEHAVIOUR(ClassFire, ClassTruba)
public:
    static constexpr int kFlameAfterglowSteps = 14;
    static constexpr const char* kCycleState = "startFire";
    // The cycle is counted in frames at 60 a second; the flame burns in its first 120 (2 s).
    static constexpr float kFramesPerSecond = 60.0f;
    static constexpr float kBurningFrames = 120.0f;

    int playPeriod = 60;
    int pausePeriod = 60;
    int n = 0;
    px::Handle<px::ParticleSystem> frameEffect;  // the flame
    px::Handle<ClassSound> soundStandart;
    bool isPlayingFire = false;
    bool isFlameStoped = false;     // every flame is held out (the hero is dead)
    px::Handle<px::Object> rychag;  // the nozzle that sits somewhere along its slot
    float startZ = 0.0f;
    float distZ = 0.0f;
    float endZ = 0.0f;
    float speedAnimFire = 1.0f;
    bool isLocked = false;  // out and frozen after a kill, until the next first jump
    px::Handle<px::Animator> anim;
    int timeNoFlame = 0;  // fixed steps since the flame went out
    px::Handle<px::Object> lockObj;
    std::vector<px::Handle<px::Object>> arrRemoveLock;

    // Every fire pipe of the scene: held out / out and back on its cycle.
    static void SetStopAction();
    static void SetStartActionWithFirstPause();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void playDefouldSound() override;
    void stopDefouldSound() override;

    // Animation events of the cycle.
    void startAnimFire();
    void startAnimPause();
    // This pipe's flame killed the hero.
    void heroKilledByMe();
    // The pipe becomes harmless scenery: its lock shows and its fire behaviour goes.
    void setLock();

    void TIME_SCALE_0(px::Behaviour* sender);
    void TIME_SCALE_1(px::Behaviour* sender);
    void HERO_FIRST_JUMP(px::Behaviour* sender);

private:
    void startCycle();
    void putOut();
    void subscribeTimeScale(bool on);
    px::Routine countTimeNoFlame();
};

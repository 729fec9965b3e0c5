#pragma once
#include "core/ClassBaseAnimation.h"
#include "generation/Limits.h"

// A searchlight of the background: now and then it swings to a new angle and flashes one of
// its three sweeps ("fonFlashLight", "fonFlashLight2", "fonFlashLight3").
class ClassFonFlashLight : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassFonFlashLight, ClassBaseAnimation)
public:
    Limits pauseInterval{2.0f, 6.0f};

    void start() override;
    void stopAnimate() override;
    void flash();
    // The sweep for two random values in 0..1.
    static std::string sweepFor(float first, float second);

private:
    void scheduleFlash();
};

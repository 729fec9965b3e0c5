/*
 * Alternates pauses and sweeps: scheduleFlash queues flash after a random pause, flash plays a
 * sweep, and the stopAnimate override queues the next flash.
 */
#include "camera/ClassFonFlashLight.h"

#include "camera/LookRandom.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassFonFlashLight) {
    PX_FIELD(pauseInterval);
    PX_OP(flash);
}

void ClassFonFlashLight::start() {
    Super::start();
    // The base version is called on purpose, as the override would queue a second flash beside the
    // one below.
    Super::stopAnimate();
    scheduleFlash();
}

void ClassFonFlashLight::scheduleFlash() {
    invoke("flash", lookRandom().range(pauseInterval.min, pauseInterval.max));
}

std::string ClassFonFlashLight::sweepFor(float first, float second) {
    // second is tested first: (0.9, 0.8) gives fonFlashLight3, (0.9, 0.5) fonFlashLight and (0.5,
    // 0.5) fonFlashLight2.
    if (second > 0.75f)
        return "fonFlashLight3";
    return first > 0.5f ? "fonFlashLight" : "fonFlashLight2";
}

void ClassFonFlashLight::flash() {
    glm::vec3 e = object()->localEulerAngles();
    e.x = float(lookRandom().range(-90, 90));
    object()->setLocalEulerAngles(e);
    const float first = lookRandom().value();
    const float second = lookRandom().value();
    playAnimate(sweepFor(first, second));
}

void ClassFonFlashLight::stopAnimate() {
    Super::stopAnimate();
    scheduleFlash();
}

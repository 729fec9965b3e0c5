/*
 * testActivate works as a switch: while rain falls it stops it, otherwise it queues startRain
 * after a random pause if the angle and level allow.
 */
#include "camera/ClassRainEffect.h"

#include "camera/LookRandom.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassRainEffect) {
    PX_FIELD(minNumLevelToShow);
    PX_FIELD(effect);
    PX_OP(stop);
    PX_OP(startRain);
}

bool ClassRainEffect::isRaining() const {
    // A start still waiting does not count as rain.
    const px::ParticleSystem* rain = effect.get();
    return rain && rain->isEmitting();
}

void ClassRainEffect::testActivate(int numLevel, float angel) {
    if (isRaining()) {
        stop();
        return;
    }
    if (angel != 0.0f || numLevel < minNumLevelToShow)
        return;
    // The first rain comes soon, later ones wait longer; whole seconds, 14 at most.
    const int pause = isFirstWas ? lookRandom().range(5, 15) : lookRandom().range(1, 15);
    isFirstWas = true;
    // A repeated call replaces the waiting start, so only one is ever queued.
    cancelInvoke("startRain");
    invoke("startRain", float(pause));
}

void ClassRainEffect::startRain() {
    if (px::ParticleSystem* rain = effect.get()) {
        rain->object()->setActive(true);
        rain->play();
    }
}

void ClassRainEffect::stop() {
    // Without this a start still waiting would bring the rain back after the stop.
    cancelInvoke("startRain");
    if (px::ParticleSystem* rain = effect.get())
        rain->stop();
}

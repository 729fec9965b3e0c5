/*
 * Takes the battery once: isTaken drops repeated calls, and the first one plays the sound,
 * switches the light on and starts the particles.
 */
#include "scenario/ClassBatareika.h"

#include "core/ClassSound.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassBatareika) {
    PX_FIELD(s1);
    PX_FIELD(boom);
    PX_FIELD(isTaken);
    PX_OP(startFlash);
}

void ClassBatareika::awake() {
    // An object set in the scene data wins over the child named "light".
    if (!boom)
        if (px::Object* light = object()->findChild("light"))
            boom = light->handle();
}

void ClassBatareika::startFlash() {
    if (isTaken)
        return;
    isTaken = true;
    if (!s1)
        s1 = ClassSound::GetSoundObject("take", object(), false);
    // The sound outlives the battery, which may be taken away at once.
    if (ClassSound* s = s1.get()) {
        s->object()->setParent(nullptr, true);
        s->play(kVolume, true, false, 0);
    }
    if (px::Object* light = boom.get())
        light->setActive(true);
    // The effect is optional; a battery without it still sounds and lights.
    if (px::Object* effect = object()->findChild("Effect"))
        if (auto* particles = effect->getBehaviour<px::ParticleSystem>())
            particles->play();
}

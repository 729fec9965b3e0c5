/*
 * Runs the intro as a chain in which each stage starts its effects and then schedules the next:
 * camera move, bomb, physics blast, plasma, end. The start sound has a timer of its own that runs
 * beside the camera move. An effect or sound whose handle is empty is skipped without breaking the
 * chain. With the default delays the callback comes 3 + 20 + 60 = 83 steps after the bomb.
 */
#include "core/ClassPreloadIntro.h"

#include "core/ClassDelay.h"
#include "core/ClassPhysicBlastInPreloader.h"
#include "core/ClassSound.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassPreloadIntro) {
    PX_FIELD(cam);
    PX_FIELD(blast);
    PX_FIELD(effectBlast);
    PX_FIELD(effectPlazma);
    PX_FIELD(endCameraPos);
    PX_FIELD(durationCamMove);
    PX_FIELD(delayPhysicCrash);
    PX_FIELD(delayPlasma);
}

void ClassPreloadIntro::startIntro(px::Callback callback) {
    callOnOver = std::move(callback);
    soundBlast = ClassSound::GetSoundObject("bomb", nullptr, false);
    soundStartIntro = ClassSound::GetSoundObject("intro1", nullptr, false);
    soundEndIntro = ClassSound::GetSoundObject("intro2", nullptr, false);
    ClassDelay::delayFramesCallBack(this, kStepsToFirstSound,
                                    {this, &ClassPreloadIntro::playStartSound});
    px::Object* camera = cam.get();
    // Without a camera there is no tween to report its end, so the next stage is called directly;
    // otherwise the chain would stop here.
    if (!camera) {
        camArrived();
        return;
    }
    px::Tweens::move(
        camera, endCameraPos, float(durationCamMove),
        {.ease = px::Ease::InSine, .onComplete = {this, &ClassPreloadIntro::camArrived}});
}

void ClassPreloadIntro::playStartSound() {
    if (ClassSound* sound = soundStartIntro.get())
        sound->play(0.5f, false, false, 0);
}

void ClassPreloadIntro::camArrived() {
    if (px::ParticleSystem* effect = effectBlast.get())
        effect->play();
    if (ClassSound* sound = soundBlast.get())
        sound->play(0.45f, false, false, 0);
    ClassDelay::delayFramesCallBack(this, delayPhysicCrash,
                                    {this, &ClassPreloadIntro::physicCrash});
}

void ClassPreloadIntro::physicCrash() {
    if (ClassPhysicBlastInPreloader* b = blast.get())
        b->startPhysicBlast();
    // The start sound may still be running, and is stopped so that it does not overlap the end
    // sound.
    if (ClassSound* sound = soundStartIntro.get())
        sound->stop();
    if (ClassSound* sound = soundEndIntro.get())
        sound->play(0.5f, false, false, 0);
    ClassDelay::delayFramesCallBack(this, delayPlasma, {this, &ClassPreloadIntro::plasma});
}

void ClassPreloadIntro::plasma() {
    if (px::ParticleSystem* effect = effectPlazma.get())
        effect->play();
    ClassDelay::delayFramesCallBack(this, kStepsAfterPlasma, {this, &ClassPreloadIntro::over});
}

void ClassPreloadIntro::over() {
    // Set before the callback, so that code run from it already sees isOver() as true.
    isOver_ = true;
    callOnOver();
}

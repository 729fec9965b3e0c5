/*
 * Runs the level fragment that ends the climb: the object is placed above the top of its track,
 * then activate starts the effect and sound, destroys the mount and turns the camera rig through a
 * full circle. The turn is a chain of two tweens, activate starting the first, secondHalf the
 * second, and spinOver closing the fragment through overplay. The background hangs under the
 * camera during the turn and then goes back to the parent remembered in transformFonParent.
 */
#include "scenario/ClassNLO.h"

#include "camera/ClassCamera.h"
#include "camera/ClassCameraRotate.h"
#include "core/ClassSound.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassNLO) {
    PX_FIELD(pauseBeforeStart);
    PX_FIELD(durationMove);
    PX_FIELD(objectForSend);
    PX_FIELD(kreplenie);
    PX_FIELD(effect);
    PX_FIELD(soundElectro);
    PX_FIELD(transformFon);
}

void ClassNLO::start() {
    ClassBaseLevelFragment::start();
    if (auto* creator = object()->getBehaviourInParent<ClassCreatorTrubsRnd>()) {
        glm::vec3 position = object()->position();
        // The track's needHeight is a height in the creator's own space, so it is turned into a
        // world point before kAboveTrack (4.800432) is added; x and z stay as they were placed.
        position.y =
            creator->object()->transformPoint({0.0f, creator->needHeight, 0.0f}).y + kAboveTrack;
        object()->setPosition(position);
    }
}

void ClassNLO::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelFragment::activate(newHero);
    if (px::Object* e = effect.get())
        if (auto* particles = e->getBehaviour<px::ParticleSystem>())
            particles->play();
    if (!soundElectro)
        soundElectro = ClassSound::GetSoundObject("explosion008", object(), false);
    if (ClassSound* s = soundElectro.get())
        s->play(1.0f, false, false, 0);
    if (px::Object* mount = kreplenie.get())
        world().destroy(mount);
    camSetDownMode(5.0f, 0.0f, isSetLimitsInActivate);
    ClassCameraRotate* rig = ClassCameraRotate::CameraRotate;
    // Without a rig no tween would run to call back, so the fragment is ended here at once.
    if (!rig) {
        spinOver();
        return;
    }
    if (px::Object* fon = transformFon.get()) {
        // The parent has to be remembered before setParent replaces it, since spinOver reads it to
        // put the background back.
        transformFonParent = fon->parent() ? fon->parent()->handle() : px::Handle<px::Object>{};
        if (ClassCamera* cam = ClassCamera::Camera)
            fon->setParent(cam->object(), true);
    }
    px::Tweens::rotateLocalBy(
        rig->object(), {0.0f, 180.0f, 0.0f}, kHalfSpin,
        {.ease = px::Ease::InQuad, .onComplete = {this, &ClassNLO::secondHalf}});
}

void ClassNLO::secondHalf() {
    ClassCameraRotate* rig = ClassCameraRotate::CameraRotate;
    if (!rig) {
        spinOver();
        return;
    }
    // The halves join without a jerk: easing in over 180 degrees ends at twice the mean speed, and
    // easing out starts at that same speed. With kHalfSpin at 1 that is 360 degrees per unit of
    // time at the join.
    px::Tweens::rotateLocalBy(
        rig->object(), {0.0f, 180.0f, 0.0f}, kHalfSpin,
        {.ease = px::Ease::OutQuad, .onComplete = {this, &ClassNLO::spinOver}});
}

void ClassNLO::spinOver() {
    if (px::Object* fon = transformFon.get())
        fon->setParent(transformFonParent.get(), true);
    overplay();
}

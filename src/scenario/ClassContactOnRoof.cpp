/*
 * Closes the contact on the first hit by a lever, with sparks, a clip and two sounds, and starts
 * the lamp's loop later, when stopAnimate runs. isContact links the two steps and is not cleared
 * here.
 */
#include "scenario/ClassContactOnRoof.h"

#include "core/ClassSound.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "scenario/ClassGreenLamp.h"
#include "track/ClassTopRychag.h"

const std::string ClassContactOnRoof::kClip = "ContactOnRoof";

PX_REGISTER(ClassContactOnRoof) {
    PX_FIELD(isContact);
    PX_FIELD(greenLamp);
    PX_FIELD(effectElectro);
    PX_FIELD(soundBlast);
    PX_FIELD(soundBlast2);
}

void ClassContactOnRoof::onCollisionEnter(const px::Collision& collision) {
    if (isContact)
        return;
    px::Object* other = collision.object;
    // The object hit may be a part of the lever, so its parents are searched too; a hit by
    // something else leaves the contact open.
    ClassTopRychag* lever = other ? other->getBehaviourInParent<ClassTopRychag>() : nullptr;
    if (!lever)
        return;
    // Set at once, so further hits of the same lever do not replay the blast.
    isContact = true;
    lever->deactivate();
    if (px::Object* effect = effectElectro.get())
        if (auto* particles = effect->getBehaviour<px::ParticleSystem>())
            particles->play();
    playAnimate(kClip);
    if (!soundBlast)
        soundBlast = ClassSound::GetSoundObject("explosion008", object(), false);
    if (!soundBlast2)
        soundBlast2 = ClassSound::GetSoundObject("plasmaLazer", object(), false);
    if (ClassSound* s = soundBlast.get())
        s->play(0.6f, false, false, 0);
    if (ClassSound* s = soundBlast2.get())
        s->play(1.0f, false, false, 0);
}

void ClassContactOnRoof::stopAnimate() {
    ClassBaseAnimation::stopAnimate();
    // The animation can also be stopped before contact; the lamp is then left alone.
    if (!isContact)
        return;
    if (ClassGreenLamp* lamp = greenLamp.get())
        lamp->playAnimate(ClassGreenLamp::kLoop);
}

/*
 * Drives the lever's hinge motor through a short routine and ties its sound to the roof lamps.
 * start fetches the sound and subscribes, activate runs the kick, and the lamps' event stops the
 * sound; onDestroy takes the subscription back. deactivate strips the physics for good, so it is
 * no pause that activate could undo.
 */
#include "track/ClassTopRychag.h"

#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

const std::string ClassTopRychag::ROOF_LAMPS_ON = "ROOF_LAMPS_ON";

PX_REGISTER(ClassTopRychag) {
    PX_OP(activate);
    PX_OP(deactivate);
}

void ClassTopRychag::start() {
    Super::start();
    soundStartRotateElecroRychag =
        ClassSound::GetSoundObject("startRotateElecroRychag", object(), false);
    NotificationCenter::GetI()->addCallback(ROOF_LAMPS_ON, this, &ClassTopRychag::roofLampsOn);
}

void ClassTopRychag::onDestroy() {
    NotificationCenter::GetI()->removeCallback(ROOF_LAMPS_ON, this, &ClassTopRychag::roofLampsOn);
    Super::onDestroy();
}

void ClassTopRychag::activate() {
    startRoutine(kickMotor());
}

px::Routine ClassTopRychag::kickMotor() {
    setMotor(true);
    co_await px::nextFixedStep();
    setMotor(false);
    co_await px::nextFixedStep();
    // The motor stays on from here, and the sound starts only with this last switch, not with the
    // first kick.
    setMotor(true);
    if (ClassSound* s = soundStartRotateElecroRychag.get())
        s->play(1.2f, false, false, 0);
}

void ClassTopRychag::setMotor(bool on) {
    // The hinge is looked up at each call because deactivate may remove it between two steps of a
    // kick.
    if (auto* hinge = getBehaviour<px::HingeJoint>())
        hinge->setUseMotor(on);
}

void ClassTopRychag::deactivate() {
    if (auto* hinge = getBehaviour<px::HingeJoint>())
        world().destroy(hinge);
    if (auto* box = getBehaviour<px::BoxCollider>())
        world().destroy(box);
    if (auto* body = getBehaviour<px::Rigidbody>())
        world().destroy(body);
}

void ClassTopRychag::roofLampsOn(px::Behaviour*) {
    if (ClassSound* s = soundStartRotateElecroRychag.get())
        s->stop();
}

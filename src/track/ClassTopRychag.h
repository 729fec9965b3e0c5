#pragma once
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassSound;

// The small lever on a star-top pipe: a physical hinge that its motor flips. The motor is
// kicked (on, off, on again over two fixed steps) so the joint starts to move whatever it rests
// against; its rotate sound runs until the roof lamps come on.
class ClassTopRychag : public px::Behaviour {
    PX_BEHAVIOUR(ClassTopRychag, px::Behaviour)
public:
    // The roof lamps' event (the lamps own the name).
    static const std::string ROOF_LAMPS_ON;

    px::Handle<ClassSound> soundStartRotateElecroRychag;

    void start() override;
    void onDestroy() override;
    void activate();
    // The lever becomes a plain part of the pipe: no joint, no collider, no body.
    void deactivate();
    void roofLampsOn(px::Behaviour* sender);

private:
    px::Routine kickMotor();
    void setMotor(bool on);
};

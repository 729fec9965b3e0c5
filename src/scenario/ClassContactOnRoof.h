#pragma once

#include "core/ClassBaseAnimation.h"

class ClassGreenLamp;
class ClassSound;

// The contact on a roof that the star-top lever closes: sparks, a blast, and the green lamp
// blinks from then on.
class ClassContactOnRoof : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassContactOnRoof, ClassBaseAnimation)
public:
    static const std::string kClip;

    bool isContact = false;
    px::Handle<ClassGreenLamp> greenLamp;
    px::Handle<px::Object> effectElectro;
    px::Handle<ClassSound> soundBlast;
    px::Handle<ClassSound> soundBlast2;

    void onCollisionEnter(const px::Collision& collision) override;
    void stopAnimate() override;
};

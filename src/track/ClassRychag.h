#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassSound;

// The big lever on a house's roof. The first collision of any kind activates it: the lever
// swings over and HERO_TOUCH_RYCHAG goes out; later collisions do nothing. What follows the swing
// (sparks, the camera's turn to the roof, the lamp, HOUSE_WIN) comes with the finales.
class ClassRychag : public px::Behaviour {
    PX_BEHAVIOUR(ClassRychag, px::Behaviour)
public:
    static constexpr float kSwingSeconds = 1.5f;

    float width = 1.3f;
    px::Handle<px::Object> ancor;  // the pivot that swings
    px::Handle<px::Object> contact;
    px::Handle<px::Object> lamp;
    bool isActivated = false;
    px::Handle<ClassSound> soundStartRotateElecroRychag;
    px::Handle<ClassSound> soundlightRoofOn;
    float dur = 6.0f;

    void start() override;
    void onCollisionEnter(const px::Collision& collision) override;

private:
    void startSwing();
};

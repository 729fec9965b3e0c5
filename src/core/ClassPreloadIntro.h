#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"

class ClassPhysicBlastInPreloader;
class ClassSound;
namespace px {
class ParticleSystem;
}

// The short intro of the first scene: the camera glides to its end place, a bomb goes off, the
// stack it sat in flies apart, a plasma flash follows, and then the callback runs.
class ClassPreloadIntro : public px::Behaviour {
    PX_BEHAVIOUR(ClassPreloadIntro, px::Behaviour)
public:
    static constexpr int kStepsToFirstSound = 30;
    static constexpr int kStepsAfterPlasma = 60;

    px::Handle<px::Object> cam;
    px::Handle<ClassPhysicBlastInPreloader> blast;
    px::Handle<px::ParticleSystem> effectBlast;
    px::Handle<px::ParticleSystem> effectPlazma;
    glm::vec3 endCameraPos{0.0f};
    int durationCamMove = 3;   // seconds
    int delayPhysicCrash = 3;  // fixed steps after the bomb
    int delayPlasma = 20;      // fixed steps after the blast
    px::Callback callOnOver;

    void startIntro(px::Callback callback);
    bool isOver() const { return isOver_; }

private:
    void playStartSound();
    void camArrived();
    void physicCrash();
    void plasma();
    void over();
    px::Handle<ClassSound> soundBlast;
    px::Handle<ClassSound> soundStartIntro;
    px::Handle<ClassSound> soundEndIntro;
    bool isOver_ = false;
};

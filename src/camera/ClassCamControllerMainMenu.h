#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/tween/TweenRef.h"

// Sways a menu camera: its swaying object turns to and fro about the vertical, and the camera
// stands off at a distance that suits the tower's angle. Its positions are local to the
// camera's parent (normally the swaying object).
class ClassCamControllerMainMenu : public px::Behaviour {
    PX_BEHAVIOUR(ClassCamControllerMainMenu, px::Behaviour)
public:
    using callback = px::Callback;

    static constexpr int kStepsBeforePlacing = 3;
    static constexpr float kBackToStartDuration = 1.0f;

    float speedRotate = 15.0f;  // seconds a sway leg lasts
    float amplitude = 20.0f;    // degrees
    int coursRotate = 1;
    glm::vec3 startYObjRotate{0.0f};
    bool isFirstRotate = true;
    glm::vec3 camPos{0.0f};
    glm::vec3 startCamPos{0.0f};
    px::Handle<px::Object> cam;
    px::Handle<px::Object> rotateObj;
    callback funcOnCamCamesToStartPos;

    // Remembers the camera's position and the swaying object's angles, then places the camera
    // three fixed steps later and starts the sway.
    void init();
    // Ends the sway and brings both back where init found them; the callback follows.
    void goToStartPos(callback onBack);

    // The camera's distance for the running tower angle (and camPos z keeps it).
    float distanceForAngle(int angle);

private:
    px::Routine placeAfterSteps();
    void placeCamera();
    void swayLeg();
    void onSwayLegOver();
    void onBackAtStart();

    px::TweenRef sway_;
};

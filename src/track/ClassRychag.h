#pragma once
#include <glm/vec3.hpp>

#include "core/ClassFlags.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenOptions.h"

class ClassFinishHouse;
class ClassSound;

// The big lever on a house's roof, the end of a house. The hero's first collision with it sets it
// going: the lever swings over and HERO_TOUCH_RYCHAG goes out; then sparks fly, the camera turns
// to look at the roof, the lamp rises and lights the house, HOUSE_WIN goes out and the camera
// circles the lamp. Later collisions do nothing.
class ClassRychag : public px::Behaviour {
    PX_BEHAVIOUR(ClassRychag, px::Behaviour)
public:
    static constexpr float kSwingSeconds = 1.5f;
    static constexpr float kContactRedSeconds = 1.5f;
    static constexpr float kCameraMoveSeconds = 2.5f;
    static constexpr float kLampRise = 9.0f;
    static constexpr float kLampRiseSeconds = 0.5f;
    // Fixed steps from the risen lamp to the light (a pause of 20 calls after 19 steps), then
    // to the win.
    static constexpr int kLightPauseFrames = 20;
    static constexpr int kStepsLightToWin = 49;
    // The last level of the game circles slower: the hundredth, number 99 (levels count from 0).
    static constexpr int kLastLevel = ClassFlags::CountLevels - 1;
    static constexpr float kLastLevelHalfCircleSeconds = 10.0f;
    static constexpr float kHalfCircleSeconds = 6.0f;
    static constexpr glm::vec3 kSwingTo{-180.0f, 0.0f, 0.0f};

    float width = 1.3f;
    px::Handle<px::Object> ancor;  // the pivot that swings
    px::Handle<px::Object> contact;
    px::Handle<px::Object> lamp;
    px::Handle<ClassFinishHouse> house;
    bool isActivated = false;
    px::Handle<ClassSound> soundStartRotateElecroRychag;
    px::Handle<ClassSound> soundlightRoofOn;
    px::Handle<px::Object> centerCamRotate;
    float dur = kHalfCircleSeconds;

    void start() override;
    void onCollisionEnter(const px::Collision& collision) override;

private:
    static bool isHero(const px::Collision& collision);
    void startSwing();
    void onSwingEnd();
    void onCameraArrived();
    void onLampRisen();
    void lightRoof();
    void win();
    void startCircle();
    void secondHalf();
    void turnCircle(float toDegrees, px::TweenOptions options);
    void sparkAtContact();
    // Calls into the camera, the scene look, the house and the level mode; see the source for
    // what each does until the classes they reach are in the game.
    void cameraMoveTo(const glm::vec3& pos, const glm::vec3& angles, float seconds);
    void cameraSetOffTraking();
    void cameraStartShock();
    void removeBackgroundCubes();
    void setDayLight();
    void lightHouse();
    int currentLevel();

    float circleTurn_ = 0.0f;
};

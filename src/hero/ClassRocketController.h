#pragma once
#include <glm/vec3.hpp>

#include "hero/ClassBaseHeroController.h"

class ClassBasukaInHero;
class ClassSensorTouch;

// The hero's rocket launcher on tracks with ceilings to break: a press dragged more than
// kSwipePixels fires one rocket; the next needs a new press at least kReloadSeconds later. When
// the track has no ceiling left, the bazooka falls away.
class ClassRocketController : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassRocketController, ClassBaseHeroController)
public:
    static constexpr float kSwipePixels = 60.0f;
    static constexpr float kReloadSeconds = 0.7f;
    static constexpr int kStepsBeforeTargetsTest = 5;

    px::Handle<ClassBasukaInHero> basukaInHero;
    glm::vec3 posMouseDown{99999.0f, 99999.0f, 0.0f};
    bool isActive = false;
    bool isMouseDown = false;
    bool isRedyToFire = false;

    void start() override;
    void onDestroy() override;
    void setAcitivate(bool isActivate);
    void rocketHitPotolok();
    void tapDown(px::Behaviour* sender);
    void tapUp(px::Behaviour* sender);
    void reload();

private:
    px::Routine swipeWatch();
    px::Routine dropIfNoTargets();
    px::Handle<ClassSensorTouch> sensor_;
    bool isSubscribed_ = false;
};

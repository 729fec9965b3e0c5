#include "track/ClassRychag.h"

#include "camera/ClassCamera.h"
#include "camera/ClassCubFonController.h"
#include "camera/ClassEffectManager.h"
#include "camera/ClassLightController.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "core/ClassWaitAndCall.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassLevelModeModule.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "scenario/ClassFinishHouse.h"

PX_REGISTER(ClassRychag) {
    PX_FIELD(width);
    PX_FIELD(ancor);
    PX_FIELD(contact);
    PX_FIELD(lamp);
    PX_FIELD(house);
    PX_FIELD(isActivated);
    PX_FIELD(centerCamRotate);
    PX_FIELD(dur);
}

void ClassRychag::start() {
    soundStartRotateElecroRychag =
        ClassSound::GetSoundObject("startRotateElecroRychag", object(), false);
    soundlightRoofOn = ClassSound::GetSoundObject("lightRoofOn", object(), false);
}

void ClassRychag::onCollisionEnter(const px::Collision& collision) {
    if (isActivated || !isHero(collision))
        return;
    isActivated = true;
    startSwing();
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_TOUCH_RYCHAG, this);
}

// Only the hero's body wins the house: the parts of a hero broken nearby, glass shards and the
// like fly about the top of a tower too.
bool ClassRychag::isHero(const px::Collision& collision) {
    px::Object* hitter = collision.rigidbody ? collision.rigidbody->object() : collision.object;
    return hitter && hitter->getBehaviour<ClassHeroGameAnimations>();
}

// Each step below starts the next when it ends. A piece missing from the lever's data skips its
// own show after the same time, never the win: the house is won all the same.
void ClassRychag::startSwing() {
    if (ClassSound* s = soundStartRotateElecroRychag.get())
        s->play(1.2f, false, false, 0);
    px::Object* pivot = ancor.get();
    if (!pivot) {
        px::logWarning("ClassRychag", "startSwing", "object", object()->name(), "problem",
                       "no ancor");
        ClassDelay::delaySecondCallBack(this, kSwingSeconds, {this, &ClassRychag::onSwingEnd});
        return;
    }
    px::Tweens::rotateLocal(
        pivot, kSwingTo, kSwingSeconds,
        {.ease = px::Ease::InCubic, .onComplete = {this, &ClassRychag::onSwingEnd}});
}

void ClassRychag::onSwingEnd() {
    ClassMusic::StopMusic(false);
    sparkAtContact();
    ClassSound::InitAndPlay("plasmaLazer", 1.0f, true, false, 0);
    ClassSound::InitAndPlay("upToDown", 1.0f, true, false, 0);
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    ClassHeroGameAnimations* hero = manager ? manager->hero.get() : nullptr;
    px::Object* view = hero ? hero->posCamLookToRoof.get() : nullptr;
    if (!view || !ClassCamera::Camera) {
        ClassDelay::delaySecondCallBack(this, kCameraMoveSeconds,
                                        {this, &ClassRychag::onCameraArrived});
        return;
    }
    cameraSetOffTraking();
    cameraMoveTo(view->position(), view->eulerAngles(), kCameraMoveSeconds);
}

void ClassRychag::sparkAtContact() {
    px::Object* piece = contact.get();
    if (!piece)
        return;
    if (ClassEffectManager* effects = ClassEffectManager::GetI())
        effects->Play(effects->plasmaExplosion.get(), piece->position(), true);
    if (auto* renderer = piece->getBehaviour<px::MeshRenderer>())
        px::Tweens::materialColor(renderer, {1.0f, 0.0f, 0.0f, 1.0f}, kContactRedSeconds);
}

void ClassRychag::onCameraArrived() {
    removeBackgroundCubes();
    px::Object* roofLamp = lamp.get();
    if (!roofLamp) {
        ClassDelay::delaySecondCallBack(this, kLampRiseSeconds, {this, &ClassRychag::onLampRisen});
        return;
    }
    px::Tweens::move(roofLamp, roofLamp->position() + glm::vec3(0.0f, kLampRise, 0.0f),
                     kLampRiseSeconds,
                     {.ease = px::Ease::InCubic, .onComplete = {this, &ClassRychag::onLampRisen}});
}

void ClassRychag::onLampRisen() {
    ClassWaitAndCall::CallWithFixedPause(kLightPauseFrames, {this, &ClassRychag::lightRoof});
}

void ClassRychag::lightRoof() {
    setDayLight();
    if (ClassSound* s = soundlightRoofOn.get())
        s->play(1.2f, false, false, 0);
    lightHouse();
    cameraStartShock();
    ClassDelay::delayFramesCallBack(this, kStepsLightToWin, {this, &ClassRychag::win});
}

void ClassRychag::win() {
    NotificationCenter::GetI()->postNotification(ClassEventsName::HOUSE_WIN, this);
    startCircle();
}

// The camera circles the lamp: half a turn speeding up, half a turn slowing down. The turn is
// tweened as an angle, so it goes all the way round (read as orientations, 180 to 360 degrees
// would be the shortest way, not a turn on).
void ClassRychag::startCircle() {
    px::Object* roofLamp = lamp.get();
    px::Object* center = world().createObject("centerCamRotate");
    center->setPosition(roofLamp ? roofLamp->position() : object()->position());
    centerCamRotate = center;
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->object()->setParent(center, true);
    if (roofLamp)
        roofLamp->setParent(center, true);
    cameraSetOffTraking();
    dur = currentLevel() == kLastLevel ? kLastLevelHalfCircleSeconds : kHalfCircleSeconds;
    turnCircle(180.0f, {.ease = px::Ease::InCubic, .onComplete = {this, &ClassRychag::secondHalf}});
}

void ClassRychag::secondHalf() {
    turnCircle(360.0f, {.ease = px::Ease::OutCubic});
}

void ClassRychag::turnCircle(float toDegrees, px::TweenOptions options) {
    // The tween ends with this lever, so it may read and write through it.
    px::Tweens::value(
        this, [this] { return circleTurn_; },
        [this](float degrees) {
            circleTurn_ = degrees;
            if (px::Object* center = centerCamRotate.get())
                center->setLocalEulerAngles({0.0f, degrees, 0.0f});
        },
        toDegrees, dur, std::move(options));
}

void ClassRychag::cameraMoveTo(const glm::vec3& pos, const glm::vec3& angles, float seconds) {
    ClassCamera::Camera->moveTo(pos, angles, seconds, {this, &ClassRychag::onCameraArrived});
}

void ClassRychag::cameraSetOffTraking() {
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->setOffTraking();
}

void ClassRychag::cameraStartShock() {
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->startShock();
}

// The background cubes go, so the wall behind the house is clear.
void ClassRychag::removeBackgroundCubes() {
    if (ClassCubFonController* cubes = ClassCubFonController::GetI())
        cubes->removeAll();
}

// Daylight.
void ClassRychag::setDayLight() {
    if (ClassLightController* lights = ClassLightController::LightController)
        lights->setDay();
}

// The house lights up under its lamp; a lever without a house (a test's) just goes on.
void ClassRychag::lightHouse() {
    if (ClassFinishHouse* building = house.get())
        building->setLight();
}

// The level being played, as the level mode counts it; without a level mode (a lever on its own)
// no level, and the circle is the ordinary one.
int ClassRychag::currentLevel() {
    const ClassLevelModeModule* mode = ClassLevelModeModule::LevelModeModule;
    return mode ? mode->curLevel : -1;
}

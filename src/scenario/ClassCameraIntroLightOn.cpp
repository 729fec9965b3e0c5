/*
 * Brings daylight to the level, either at once or halfway through a camera trip to the house and
 * back. The trip is the routine look, which holds the hero still while it runs; its waits, not the
 * tweens, set its timing. Both ways finish with overplay.
 */
#include "scenario/ClassCameraIntroLightOn.h"

#include "camera/ClassCamera.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldSprite.h"
#include "scenario/ClassPlaceHouse.h"

PX_REGISTER(ClassCameraIntroLightOn) {
    PX_FIELD(viewPosition);
    PX_FIELD(viewRotation);
    PX_FIELD(myCam);
    PX_FIELD(fogDistOnDay);
    PX_FIELD(isNoCamLook);
}

void ClassCameraIntroLightOn::awake() {
    ClassBaseLevelIntro::awake();
    if (!myCam)
        if (px::Camera* view = object()->getBehaviourInChildren<px::Camera>(true))
            myCam = view->object()->handle();
    if (px::Object* cam = myCam.get()) {
        // Saved now because look first moves this camera onto the game camera, which would lose
        // the view set in the scene.
        viewPosition = cam->position();
        viewRotation = cam->eulerAngles();
    }
}

void ClassCameraIntroLightOn::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelIntro::activate(newHero);
    if (isOverplayed_)
        return;
    // The trip needs both cameras; without either, daylight and the end come within this same
    // call.
    if (isNoCamLook || !myCam || !ClassCamera::Camera) {
        setDaylight(world(), fogDistOnDay);
        overplay();
        return;
    }
    startRoutine(look());
}

px::Routine ClassCameraIntroLightOn::look() {
    freezeHero(true);
    px::Object* game = ClassCamera::Camera->object();
    gamePosition = game->position();
    gameRotation = game->eulerAngles();
    px::Object* cam = myCam.get();
    // Starting from the game camera's exact pose hides the switch between the two cameras.
    cam->setPosition(gamePosition);
    cam->setRotation(game->rotation());
    switchToIntroCamera(cam);
    px::Tweens::rotate(cam, viewRotation, kFlight, {.ease = px::Ease::InOutCubic});
    px::Tweens::move(cam, viewPosition, kFlight, {.ease = px::Ease::InOutCubic});
    // The tweens run on their own while the routine waits. With flight and pause both 1, the light
    // changes at 2 seconds, the way back starts at 3 and the trip ends at 4.
    co_await px::waitSeconds(kFlight + kPause);
    setDaylight(world(), fogDistOnDay);
    co_await px::waitSeconds(kPause);
    // The handle is read again after the waits, since the camera may have gone meanwhile.
    if (px::Object* c = myCam.get()) {
        px::Tweens::rotate(c, gameRotation, kFlight, {.ease = px::Ease::InOutQuint});
        px::Tweens::move(c, gamePosition, kFlight, {.ease = px::Ease::InOutQuint});
    }
    co_await px::waitSeconds(kFlight);
    setIntroCameraOn(myCam.get(), false);
    if (ClassCamera* g = ClassCamera::Camera)
        g->cameraOn(true);
    // The hero is released before the end is announced, so the next fragment does not receive a
    // frozen body.
    freezeHero(false);
    overplay();
}

void ClassCameraIntroLightOn::freezeHero(bool isFrozen) {
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    // A kinematic body is not moved by gravity or forces, so a hero in mid-air stays where he is
    // during the trip.
    h->setBodyKinematic(isFrozen);
    if (isFrozen)
        if (ClassTapController* tap = h->tapController.get())
            tap->setIsAllowMouseMode(false);
}

void ClassCameraIntroLightOn::setDaylight(px::World& world, Limits fog) {
    setLightControllerDay();
    if (ClassCamera* cam = ClassCamera::Camera)
        if (px::Object* day = cam->dayLight.get())
            day->setActive(true);
    if (px::RenderSettings* look = px::RenderSettings::active(world)) {
        // The default limits start the fog at 60 and make it full at 200.
        look->fog = true;
        look->fogStart = fog.min;
        look->fogEnd = fog.max;
    }
    for (ClassPlaceHouse* place : world.findAll<ClassPlaceHouse>(true))
        for (px::WorldSprite* sprite :
             place->object()->getBehavioursInChildren<px::WorldSprite>(true))
            sprite->color = glm::vec4(1.0f);
}

// The main light to its day strength. (The light controller comes with the scene look.)
void ClassCameraIntroLightOn::setLightControllerDay() {}

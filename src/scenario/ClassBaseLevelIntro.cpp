/*
 * Ends an intro once, whether a tap, a closed hint or a direct overplay comes first, and swaps the
 * picture between the game camera and the intro's own. The ends share isOverplayed_: the first
 * sets it and later ones return early. A derived intro calls activate first, may then switch
 * cameras and wait for the tap, and gives the picture back before it calls overplay.
 */
#include "scenario/ClassBaseLevelIntro.h"

#include <algorithm>

#include "camera/ClassCamera.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace {
const std::string kTapDown = "EVENT_TAP_DOWN";
}

PX_REGISTER(ClassBaseLevelIntro) {
    PX_FIELD(isOverplayIfHintClosed);
    PX_OP(clickAndOver);
}

void ClassBaseLevelIntro::activate(ClassHeroGameAnimations* newHero) {
    isOverplayed_ = false;
    ClassSelectCamModeLookToHero::activate(newHero);
    if (ClassHeroGameAnimations* h = hero.get())
        h->activateStartSettings();
    // Comes last because a hint that counts as closed at once can end the intro from inside this
    // call. Derived intros therefore check isOverplayed_ after calling this activate.
    showHint();
}

void ClassBaseLevelIntro::autoModeCamLookToHero(float addDopY) {
    ClassSelectCamModeLookToHero::autoModeCamLookToHero(addDopY);
    ClassCamera* cam = ClassCamera::Camera;
    ClassHeroGameAnimations* h = hero.get();
    if (cam && h)
        cam->moveToTarget(h->object(), 0.0f, {}, 0);
}

void ClassBaseLevelIntro::clickAndOver() {
    if (isTapSubscribed_ || isOverplayed_)
        return;
    // The pointer names a virtual method, so a tap reaches the override of a derived intro, such
    // as the camera flight of ClassCameraIntro.
    NotificationCenter::GetI()->addCallback(kTapDown, this,
                                            &ClassBaseLevelIntro::camMoveToHero_OVERPLAY);
    isTapSubscribed_ = true;
}

// The tap's end goes straight to the level player: the intro's own clean-up of the base end is
// not needed for an intro, which holds nothing under it.
void ClassBaseLevelIntro::camMoveToHero_OVERPLAY(px::Behaviour*) {
    unsubscribeTap();
    if (isOverplayed_)
        return;
    // Set before the post, so an end that a listener triggers in response is dropped.
    isOverplayed_ = true;
    NotificationCenter::GetI()->postNotification(ClassEventsName::FRAGMENT_OVERPLAY, this);
}

// Closing the hint ends the intro once: with both end flags set the level player would
// otherwise be moved on twice and skip the next fragment.
void ClassBaseLevelIntro::hintClosed() {
    // This flag wins when both are set and takes the base end; the other takes the tap's path,
    // which a derived intro may have replaced.
    if (isOverplayOnlyOnCloseHint) {
        overplay();
        return;
    }
    if (isOverplayIfHintClosed)
        camMoveToHero_OVERPLAY(nullptr);
}

void ClassBaseLevelIntro::overplay() {
    unsubscribeTap();
    if (isOverplayed_)
        return;
    isOverplayed_ = true;
    ClassSelectCamModeLookToHero::overplay();
}

void ClassBaseLevelIntro::unsubscribeTap() {
    // Without a subscription this does nothing, so the tap, overplay and onDestroy can call it in
    // any order.
    if (!isTapSubscribed_)
        return;
    isTapSubscribed_ = false;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(kTapDown, this, &ClassBaseLevelIntro::camMoveToHero_OVERPLAY);
}

void ClassBaseLevelIntro::onDestroy() {
    unsubscribeTap();
    ClassSelectCamModeLookToHero::onDestroy();
}

void ClassBaseLevelIntro::setIntroCameraOn(px::Object* introCamera, bool isOn) {
    if (!introCamera)
        return;
    if (px::Camera* view = introCamera->getBehaviourInChildren<px::Camera>(true)) {
        // Switching on also activates the camera's object, which may have been inactive; switching
        // off disables the camera alone and leaves its object active.
        if (isOn)
            view->object()->setActive(true);
        view->setEnabled(isOn);
    }
}

void ClassBaseLevelIntro::switchToIntroCamera(px::Object* introCamera) {
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->cameraOff();
    setIntroCameraOn(introCamera, true);
    if (introCamera)
        trackLooksFrom(introCamera);
}

void ClassBaseLevelIntro::handBackToGameCamera(px::Object* introCamera) {
    if (ClassCamera* cam = ClassCamera::Camera) {
        cam->cameraOn(true);
        cam->fixCurrentTraking();
        trackLooksFrom(cam->object());
    }
    setIntroCameraOn(introCamera, false);
}

void ClassBaseLevelIntro::trackLooksFrom(px::Object* camera) {
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    ClassLookOnTrubs* track = column ? column->currentTrack.get() : nullptr;
    // Without a column, or before it has a current track, the track is looked up among this
    // intro's parents.
    if (!track)
        track = object()->getBehaviourInParent<ClassLookOnTrubs>();
    if (!track || !camera)
        return;
    // The window of shown pipes is walked on from where it was; a camera that jumps somewhere
    // else has it built afresh around its own height.
    track->cam = camera->handle();
    track->setLimitsLook(track->limitsLook, -1);
    track->lastLocalCamY = track->curLocalCamY;
}

void ClassBaseLevelIntro::flyCameraToGamePlace(px::Object* camera, const px::Object* place,
                                               float duration, float pauseBeforeTurn,
                                               px::Ease turnEase, px::Ease moveEase,
                                               px::Callback arrived) {
    // The turn lasts what the pause leaves, so both tweens end together: a flight of 2 with a
    // pause of 0.5 turns for 1.5. A pause of 3 is cut to 2. The duration must not be negative, as
    // std::clamp needs ordered bounds.
    const float pause = std::clamp(pauseBeforeTurn, 0.0f, duration);
    px::Tweens::rotate(camera, place->eulerAngles(), duration - pause,
                       {.ease = turnEase, .delay = pause});
    px::Tweens::move(camera, place->position(), duration,
                     {.ease = moveEase, .onComplete = std::move(arrived)});
}

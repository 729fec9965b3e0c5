/*
 * Moves the game camera in two ways: fixedUpdate eases it toward the target plus an offset, while
 * moveToTarget and moveTo fly it with tweens and keep that follow off. The offset is the pose of a
 * helper object, refilled by the framing calls from setting objects that start has turned from
 * poses into offsets, so start must run before a framing is chosen. isStopLookOnTarget switches
 * the follow. A flight does not switch it back on when it arrives; setOnTraking or cameraOn does.
 */
#include "camera/ClassCamera.h"

#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"

#include <algorithm>
#include <cmath>

#include "camera/ClassCameraRacursController.h"
#include "camera/ClassCameraRotate.h"
#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassLookOnTrubs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "scenario/ClassBasePlace.h"

const std::string ClassCamera::UP_MODE = "UP_MODE";
const std::string ClassCamera::DOWN_MODE = "DOWN_MODE";
const std::string ClassCamera::INTRO_MODE = "INTRO_MODE";
const std::string ClassCamera::INTROd_MODE = "INTROd_MODE";
const std::string ClassCamera::INTRO_L_MODE = "INTRO_L_MODE";

ClassCamera* ClassCamera::Camera = nullptr;

PX_REGISTER(ClassCamera) {
    PX_FIELD(dayLight);
    PX_FIELD(heroLamp);
    PX_FIELD(target);
    PX_FIELD(settingUpMode);
    PX_FIELD(settingDownMode);
    PX_FIELD(settingIntroMode);
    PX_FIELD(settingIntroDMode);
    PX_FIELD(settingIntroLookHouseMode);
    PX_FIELD(currentDelta);
    PX_FIELD(durationMove);
    PX_FIELD(isStopLookOnTarget);
    PX_FIELD(isCameraCanRotate);
    PX_FIELD(pointUp);
    PX_FIELD(pointDown);
    PX_FIELD(pointDownHorizontal);
    PX_FIELD(pointUpHorizontal);
    PX_FIELD(yLimit);
    PX_FIELD(isAllowCamYLimit);
    PX_FIELD(durShake);
    PX_FIELD(strangeShake);
    PX_FIELD(rndShake);
    PX_FIELD(vibroShake);
    PX_FIELD(snappShake);
    PX_FIELD(fadeOutShake);
    PX_OP(setIntroLookHouseMode);
    PX_OP(fixCurrentTraking);
    PX_OP(setOffTraking);
    PX_OP(setOnTraking);
    PX_OP(cameraOff);
    PX_OP(cameraOn);
    PX_OP(setYCamMin);
    PX_OP(stopSmoothly);
    PX_OP(startShock);
}

namespace {
// The run report tells where the game camera is and at which angle the tower is seen.
[[maybe_unused]] const bool gReportSection = [] {
    // Registered once, when this variable is initialised. The lambda looks up the world and both
    // behaviours on each call, so it keeps no pointer to one that has since been destroyed.
    px::Report::addSection("camera", [](px::ReportValue& report) {
        px::World* world = px::World::current();
        if (!world)
            return;
        ClassCamera* camera = world->findFirst<ClassCamera>();
        ClassCameraRacursController* racurs = world->findFirst<ClassCameraRacursController>();
        if (!camera && !racurs)
            return;
        px::ReportValue& section = report["camera"];
        if (camera) {
            glm::vec3 p = camera->object()->position();
            section["pos"] = px::ReportValue::Array{p.x, p.y, p.z};
        }
        if (racurs) {
            // Also at the top, where a level's run is read first.
            section["angle"] = racurs->currentAngel;
            report["angle"] = racurs->currentAngel;
        }
    });
    return true;
}();

// Linear interpolation that lands exactly on `to` at t = 1.
glm::vec3 lerpExact(const glm::vec3& from, const glm::vec3& to, float t) {
    // The shorter form from + (to - from) * t can miss `to` by a rounding error; here t = 1 leaves
    // 0 of one and all of the other.
    return from * (1 - t) + to * t;
}
}  // namespace

void ClassCamera::awake() {
    Super::awake();
    Camera = this;
    deltaObject();  // made now, so the follow never makes it
}

void ClassCamera::start() {
    Super::start();
    hideMarker(pointUp.get());
    hideMarker(pointDown.get());
    hideMarker(pointDownHorizontal.get());
    hideMarker(pointUpHorizontal.get());
    // The conversion subtracts the target's pose in place, so each setting may go through it only
    // once. One object used for two settings would have the target subtracted twice.
    for (px::Object* setting : {settingUpMode.get(), settingDownMode.get(), settingIntroMode.get(),
                                settingIntroDMode.get(), settingIntroLookHouseMode.get()})
        convertSettingToOffset(setting);
}

void ClassCamera::onDestroy() {
    // A camera that woke later may hold the pointer by now, and clearing it then would lose that
    // one.
    if (Camera == this)
        Camera = nullptr;
    Super::onDestroy();
}

void ClassCamera::hideMarker(px::Object* marker) const {
    if (!marker)
        return;
    // Only the renderers are switched off; the marker object stays, so its position can still be
    // read.
    for (px::MeshRenderer* renderer : marker->getBehaviours<px::MeshRenderer>())
        renderer->setEnabled(false);
}

// A setting is authored as a camera pose around the target's starting pose; from here on it
// holds the offset from the target.
void ClassCamera::convertSettingToOffset(px::Object* setting) const {
    if (!setting)
        return;
    px::Object* t = target.get();
    // Without a target the pose itself serves as the offset. With the target at (0, 2, 0), a
    // setting at (0, 5, -10) becomes (0, 3, -10).
    glm::vec3 targetPos = t ? t->position() : glm::vec3(0);
    glm::vec3 targetAngles = t ? t->eulerAngles() : glm::vec3(0);
    glm::vec3 angles = setting->eulerAngles();
    setting->setPosition(setting->position() - targetPos);
    setting->setEulerAngles(angles - targetAngles);
}

px::Object* ClassCamera::deltaObject() {
    // A helper assigned beforehand is used as it is; otherwise one is made and remembered, so
    // later calls return the same object.
    if (px::Object* delta = currentDelta.get())
        return delta;
    px::Object* made = world().createObject(object()->name() + " delta");
    currentDelta = made;
    return made;
}

void ClassCamera::fixedUpdate() {
    Super::fixedUpdate();
    px::Object* t = target.get();
    if (!t || isStopLookOnTarget)
        return;
    px::Object* delta = deltaObject();
    px::Object* self = object();
    glm::vec3 desiredPos = t->position() + delta->position();
    glm::vec3 desiredAngles = t->eulerAngles() + delta->eulerAngles();
    // The rate is the share of the remaining gap closed in this step, so despite its name a larger
    // durationMove means a faster follow. With 5 and a step of 0.02 s it is 0.1, and a gap of 10
    // shrinks to 9.
    float rate = durationMove * world().deltaTime();
    glm::vec3 from = self->position();
    glm::vec3 next = lerpExact(from, desiredPos, std::clamp(rate, 0.0f, 1.0f));
    if (isAllowCamYLimit)
        next.y = std::clamp(next.y, yLimit, kNoUpperLimit);
    // Taken after the clamp, so it is the height really gained in this step. A camera resting on
    // yLimit gets 0, and stopSmoothly then has no motion to run out.
    speedCam = next.y - from.y;
    self->setPosition(next);
    if (isCameraCanRotate) {
        // Each angle is eased as a plain number (not the shortest turn), as the offsets are
        // authored; the rate is not clamped here.
        glm::vec3 angles = self->eulerAngles();
        // Going from 350 to 10 degrees gives a difference of -340, so the camera turns the long
        // way back and not 20 degrees forward.
        self->setEulerAngles(angles + (desiredAngles - angles) * rate);
    }
}

// The duration becomes durationMove, which the follow uses as a rate, so a larger value reaches
// the new framing sooner. The intro framings take no duration and keep the rate set last.
void ClassCamera::setUpMode(float duration, float addY, bool isNeedSetLimits) {
    durationMove = duration;
    chooseFraming(UP_MODE, settingUpMode.get(), addY, isNeedSetLimits);
}

void ClassCamera::setDownMode(float duration, float addY, bool isNeedSetLimits) {
    durationMove = duration;
    chooseFraming(DOWN_MODE, settingDownMode.get(), addY, isNeedSetLimits);
}

void ClassCamera::setIntroMode(float addY, bool isNeedSetLimits) {
    chooseFraming(INTRO_MODE, settingIntroMode.get(), addY, isNeedSetLimits);
}

void ClassCamera::setIntroDMode(float addY, bool isNeedSetLimits) {
    chooseFraming(INTROd_MODE, settingIntroDMode.get(), addY, isNeedSetLimits);
}

void ClassCamera::setIntroLookHouseMode() {
    // No limits are requested, since setLimitsLook has no case for this mode.
    chooseFraming(INTRO_L_MODE, settingIntroLookHouseMode.get(), 0.0f, false);
}

// The offset always starts again from the setting, so raising it never stacks.
void ClassCamera::chooseFraming(const std::string& mode, px::Object* setting, float addY,
                                bool isNeedSetLimits) {
    // The mode is recorded even when its setting is missing: the offset then stays that of the
    // previous framing, while the look limits follow the new mode.
    currentMode = mode;
    if (setting) {
        px::Object* delta = deltaObject();
        delta->setPosition(setting->position() + glm::vec3(0, addY, 0));
        delta->setRotation(setting->rotation());
    } else {
        px::logWarning(className(), "chooseFraming", "mode", mode, "setting", "missing");
    }
    if (isNeedSetLimits)
        setLimitsLook();
}

void ClassCamera::setLimitsLook() {
    // The limits go to the current track and to the place, whichever of them exist. A mode without
    // a case here leaves both as they were.
    ClassLookOnTrubs* track = currentLookTrack();
    if (track) {
        if (currentMode == UP_MODE)
            track->setLimitsLook(track->limitsLookUpMode, -1);
        else if (currentMode == DOWN_MODE)
            track->setLimitsLook(track->limitsLookDownMode, -1);
        else if (currentMode == INTRO_MODE)
            track->setLimitsLook(track->limitLookIntroMode, -1);
        else if (currentMode == INTROd_MODE)
            track->setLimitsLook(track->limitLookIntroDMode, -1);
    }
    ClassBasePlace* place = ClassBasePlace::BasePlace;
    if (!place)
        return;
    if (currentMode == UP_MODE)
        place->setLimitsLook(place->limitsLookUpMode);
    else if (currentMode == DOWN_MODE)
        place->setLimitsLook(place->limitsLookDownMode);
    else if (currentMode == INTRO_MODE)
        place->setLimitsLook(place->limitLookIntroMode);
    else if (currentMode == INTROd_MODE)
        place->setLimitsLook(place->limitLookIntroDMode);
}

ClassLookOnTrubs* ClassCamera::currentLookTrack() const {
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    return column ? column->currentTrack.get() : nullptr;
}

// Makes the camera's present pose relative to the target the new offset, so the follow holds it
// there instead of pulling it back to the framing. A camera at (0, 6, -8) with the target at (0,
// 2, 0) gives the offset (0, 4, -8).
void ClassCamera::fixCurrentTraking() {
    px::Object* t = target.get();
    if (!t)
        return;
    px::Object* delta = deltaObject();
    delta->setPosition(object()->position() - t->position());
    delta->setRotation(px::eulerToQuat(object()->eulerAngles() - t->eulerAngles()));
}

void ClassCamera::setOffTraking() {
    isStopLookOnTarget = true;
}

void ClassCamera::setOnTraking(float duratioin) {
    isStopLookOnTarget = false;
    // A negative value keeps the last rate. Zero is accepted, and the follow then closes none of
    // the gap.
    if (duratioin >= 0)
        durationMove = duratioin;
}

void ClassCamera::cameraOff() {
    isStopLookOnTarget = true;
    if (px::Camera* view = getBehaviour<px::Camera>())
        view->setEnabled(false);
}

void ClassCamera::cameraOn(bool isOnTracking) {
    if (px::Camera* view = getBehaviour<px::Camera>())
        view->setEnabled(true);
    // Passing false does not switch a running follow off; it only leaves the switch as it was.
    if (isOnTracking)
        isStopLookOnTarget = false;
}

void ClassCamera::setYCamMin(bool _isAllowCamYLimit) {
    // The present height becomes the lower limit and is stored even when the limit is being
    // switched off. Only the follow obeys it: flights and the coasting of stopSmoothly can go
    // below.
    yLimit = object()->position().y;
    isAllowCamYLimit = _isAllowCamYLimit;
}

// Stops the running flight without its arrival: a flight that is replaced must not call the
// callback of the one before (which would start that caller's next action too early).
void ClassCamera::stopFlight() {
    // The arrival handlers compare their own number with this one, so a completion from an earlier
    // flight is ignored even if it still gets through.
    ++flight_;
    moveTween_.kill();
    rotateTween_.kill();
    if (corLookDistance_)
        stopRoutine(corLookDistance_);
    corLookDistance_ = 0;
}

void ClassCamera::moveToTarget(px::Object* newTarget, float duration, callback method_in,
                               int smouthMode) {
    if (!newTarget) {
        px::logWarning(className(), "moveToTarget", "target", "null");
        return;
    }
    // The coasting loop runs for as long as the follow is off, and the flight keeps it off, so
    // left alone it would go on shifting the camera against the tween.
    if (corMoveSmouth)
        stopRoutine(corMoveSmouth);
    corMoveSmouth = 0;
    stopFlight();
    // Copied after stopFlight has raised the counter, so the completion below carries the number
    // of this flight and not of the one just stopped.
    const uint64_t flight = flight_;
    action = std::move(method_in);
    target = newTarget;
    isStopLookOnTarget = true;

    px::Object* delta = deltaObject();
    // Worked out once, at take-off: if the target moves during the flight, the camera still goes
    // to this point.
    glm::vec3 destination = newTarget->position() + delta->position();
    glm::vec3 angles = newTarget->eulerAngles() + delta->eulerAngles();
    px::Ease ease = smouthMode != 0 ? px::Ease::InOutCubic : px::Ease::InOutQuint;
    if (isCameraCanRotate)
        rotateTween_ = px::Tweens::rotate(object(), angles, duration, {.ease = ease});
    moveTween_ = px::Tweens::move(
        object(), destination, duration,
        {.ease = ease, .onComplete = {this, [this, flight] { onFlightToTargetOver(flight); }}});
    // A flight without duration arrives inside the call; its callback may have started another.
    if (flight != flight_)
        return;
    corLookDistance_ = startRoutine(lookDistance(destination));
}

void ClassCamera::onFlightToTargetOver(uint64_t flight) {
    if (flight != flight_)
        return;
    // Set before the callback runs, so limits chosen by the callback are not overwritten.
    setLimitsLook();
    // Taken out first: the callback may start the next flight, which sets its own.
    callback arrived = std::move(action);
    action = {};
    arrived();
    // Posted after the callback, even if that has already started another flight.
    NotificationCenter::GetI()->postNotification(ClassEventsName::CAMERA_COMES_TO_TARGET, this);
}

// The distance measured at one fixed step is judged at the next.
px::Routine ClassCamera::lookDistance(glm::vec3 destination) {
    float distance = glm::distance(object()->position(), destination);
    for (;;) {
        co_await px::nextFixedStep();
        if (distance <= kNearDistance)
            break;
        distance = glm::distance(object()->position(), destination);
    }
    // Cleared before posting, so a listener that calls moveToTarget does not try to stop this
    // routine, which is already at its end.
    corLookDistance_ = 0;
    NotificationCenter::GetI()->postNotification(ClassEventsName::CAM_COME_TO_HERO_NEAST, this);
}

void ClassCamera::moveTo(const glm::vec3& newPos, const glm::vec3& newRot, float dur,
                         callback method_in) {
    stopFlight();
    stopAllRoutines();
    // stopAllRoutines has ended the coasting as well, without letting it clear its own id. A stale
    // id would keep stopSmoothly from ever starting it again.
    corMoveSmouth = 0;
    const uint64_t flight = flight_;
    action = std::move(method_in);
    isStopLookOnTarget = true;
    // This turn does not depend on isCameraCanRotate, unlike the one in moveToTarget.
    rotateTween_ = px::Tweens::rotate(object(), newRot, dur, {.ease = px::Ease::InOutCubic});
    moveTween_ =
        px::Tweens::move(object(), newPos, dur,
                         {.ease = px::Ease::InOutCubic,
                          .onComplete = {this, [this, flight] { onFlightToPoseOver(flight); }}});
}

// Unlike an arrival at a target, this one sets no look limits and posts no notification; the
// callback alone reports it.
void ClassCamera::onFlightToPoseOver(uint64_t flight) {
    if (flight != flight_)
        return;
    callback arrived = std::move(action);
    action = {};
    arrived();
}

void ClassCamera::stopSmoothly() {
    isStopLookOnTarget = true;
    // A set id means the coasting already runs; a second routine would move the camera and cut the
    // speed twice in each step.
    if (!corMoveSmouth)
        corMoveSmouth = startRoutine(moveSmouth());
}

// The camera keeps its last vertical motion and slows to rest, each step moving 94 % of the
// step before, until the follow is switched on again.
px::Routine ClassCamera::moveSmouth() {
    while (isStopLookOnTarget) {
        // After a last step of 0.1 the moves are 0.094, 0.0884 and so on, adding up to about 1.57
        // if nothing stops them.
        speedCam *= kCoastKeep;
        object()->translate({0, speedCam, 0});
        co_await px::nextFixedStep();
    }
    corMoveSmouth = 0;
}

// The rig is shaken, not the camera: the camera is its child, so the shake adds to the follow.
// A shake started during another one starts from the rig's rest, so shakes never drift it.
void ClassCamera::startShock() {
    // Calm motion: the blow is heard, not shaken.
    if (ClassSharePrefs::CalmMotion())
        return;
    ClassCameraRotate* rig = ClassCameraRotate::CameraRotate;
    if (!rig || !rig->isAlive())
        return;
    px::Object* rigObject = rig->object();
    if (shakeTween_.isActive()) {
        shakeTween_.kill();
        rigObject->setLocalPosition(rigRest_);
    } else {
        // Read only while no shake is active, since during one the local position includes the
        // shake. A rig at rest at 0 but displaced to 0.2 would otherwise take 0.2 as its new rest.
        rigRest_ = rigObject->localPosition();
    }
    shakeTween_ = px::Tweens::shakePosition(rigObject, durShake,
                                            px::ShakeOptions{.strength = glm::vec3(strangeShake),
                                                             .vibrato = vibroShake,
                                                             .randomness = rndShake,
                                                             .snapping = snappShake,
                                                             .fadeOut = fadeOutShake},
                                            {.ease = px::Ease::Linear});
}

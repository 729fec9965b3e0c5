#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/tween/TweenRef.h"

class ClassLookOnTrubs;

// The level's camera. It follows its target (the hero) with an offset eased once per fixed step,
// switches between the named framings whose offsets are authored in the scene, flies to a
// target or a pose and says so on the bus, coasts to a stop when the hero is lost, and shakes
// its rig on explosions. Fragments and intros decide what it does; it never picks a framing on
// its own. The camera object is a child of the rotation rig (ClassCameraRotate).
class ClassCamera : public px::Behaviour {
    PX_BEHAVIOUR(ClassCamera, px::Behaviour)
public:
    using callback = px::Callback;

    static const std::string UP_MODE;
    static const std::string DOWN_MODE;
    static const std::string INTRO_MODE;
    static const std::string INTROd_MODE;
    static const std::string INTRO_L_MODE;
    // The way left for a fly-to-target after which the camera counts as near its destination.
    static constexpr float kNearDistance = 8.0f;
    // What is left of the vertical motion after each coasting step.
    static constexpr float kCoastKeep = 0.94f;
    // The highest the follow may put the camera: no bound in practice.
    static constexpr float kNoUpperLimit = 2147483648.0f;

    static ClassCamera* Camera;

    std::string currentMode;
    px::Handle<px::Object> dayLight;
    px::Handle<px::Object> heroLamp;
    px::Handle<px::Object> target;
    // Authored camera poses of the framings; offsets from the target once started.
    px::Handle<px::Object> settingUpMode;
    px::Handle<px::Object> settingDownMode;
    px::Handle<px::Object> settingIntroMode;
    px::Handle<px::Object> settingIntroDMode;
    px::Handle<px::Object> settingIntroLookHouseMode;
    // The offset in use: its world position is the position offset, its rotation the rotation
    // offset. Made as a root object of its own when the scene gives none.
    px::Handle<px::Object> currentDelta;
    float durationMove = 2.0f;  // each fixed step covers durationMove x step of the way left
    float speedCam = 0.0f;      // the height gained in the last follow step
    glm::vec3 lastTargetPos{0.0f};
    bool isStopLookOnTarget = true;
    callback action;
    bool isCameraCanRotate = false;
    px::Handle<px::Object> pointUp;
    px::Handle<px::Object> pointDown;
    px::Handle<px::Object> pointDownHorizontal;
    px::Handle<px::Object> pointUpHorizontal;
    float yLimit = -5.0f;
    bool isAllowCamYLimit = true;
    float durShake = 1.0f;
    float strangeShake = 1.0f;
    float rndShake = 90.0f;
    int vibroShake = 10;
    bool snappShake = false;
    bool fadeOutShake = true;
    px::RoutineId corMoveSmouth = 0;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    // Flies to the target with the present offset, then stays put until the follow is switched
    // on. smouthMode 0 eases in-out-quint, any other in-out-cubic. A new flight replaces this
    // one: its tweens and nearness watch stop and its callback is never called.
    void moveToTarget(px::Object* newTarget, float duration, callback method_in, int smouthMode);
    // Flies to a pose (world position, world Euler angles), ease in-out-cubic.
    void moveTo(const glm::vec3& newPos, const glm::vec3& newRot, float dur, callback method_in);

    void setUpMode(float duration, float addY, bool isNeedSetLimits);
    void setDownMode(float duration, float addY, bool isNeedSetLimits);
    void setIntroMode(float addY, bool isNeedSetLimits);
    void setIntroDMode(float addY, bool isNeedSetLimits);
    void setIntroLookHouseMode();
    // Tells the current track (and the place) which window of the tower to show for the framing.
    void setLimitsLook();

    // Adopts the camera's present pose as the offset from the target.
    void fixCurrentTraking();
    void setOffTraking();
    void setOnTraking(float duratioin);
    void cameraOff();
    void cameraOn(bool isOnTracking);
    // From now on the follow keeps the camera at or above its present height (when allowed).
    void setYCamMin(bool _isAllowCamYLimit);
    void stopSmoothly();
    void startShock();

private:
    px::Object* deltaObject();
    void chooseFraming(const std::string& mode, px::Object* setting, float addY,
                       bool isNeedSetLimits);
    void convertSettingToOffset(px::Object* setting) const;
    void hideMarker(px::Object* marker) const;
    void stopFlight();
    void onFlightToTargetOver(uint64_t flight);
    void onFlightToPoseOver(uint64_t flight);
    // The track whose shown window follows the framing; null while no track is played.
    ClassLookOnTrubs* currentLookTrack() const;
    px::Routine lookDistance(glm::vec3 destination);
    px::Routine moveSmouth();

    uint64_t flight_ = 0;  // bumped by every flight; an older flight's arrival is ignored
    px::TweenRef moveTween_;
    px::TweenRef rotateTween_;
    px::RoutineId corLookDistance_ = 0;
    px::TweenRef shakeTween_;
    glm::vec3 rigRest_{0.0f};  // where the rig stands when no shake moves it
};

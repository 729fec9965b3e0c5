#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassHouseInSelector;
class ClassSensorDragTarget;

// The house selector: lays out the row of houses from the first one, glides the camera along
// it, flies up to a house front to show its level icons, and starts the level the player picks.
// Free (drags move the camera, taps are taken) or locked (a flight, inside a house).
class ClassHousesController : public px::Behaviour {
    PX_BEHAVIOUR(ClassHousesController, px::Behaviour)
public:
    static constexpr float kMaxTapDrag = 10.0f;  // a touch dragged this far is no tap
    static constexpr float kTapFlight = 0.5f;    // seconds
    static constexpr float kOpenedFlight = 2.0f;
    static constexpr float kIconFlight = 1.2f;
    static constexpr int kStepsBeforeIconLevel = 45;
    static constexpr float kBuildingBeyondLastHouse = 12.0f;
    static constexpr float kMusicVolume = 0.6f;
    static constexpr float kBeepVolume = 0.1f;

    px::Handle<ClassHouseInSelector> firstHouse;
    px::Handle<px::Object> building;
    px::Handle<ClassHouseInSelector> currentHouse;
    px::Handle<px::Object> cam;
    float countHousesToMake = 5.0f;
    float deltaHousePos = 1.0f;
    float deltaLeftRight = 3.0f;
    float curZPos = 0.0f;
    float maxDistDragCam = 0.0f;  // longest drag of the current touch, in pixels
    float tempDuration = 0.0f;
    int coursDelta = 1;
    int numCurrentHouse = 0;
    glm::vec3 deltaCamAndFirstHouse{0.0f};
    bool isPressOnHouse = false;
    px::Handle<ClassSensorDragTarget> dragCamera;
    bool isLockControl = false;  // while set, taps on houses are ignored
    bool isOpenNextHouse = false;

    void start() override;
    void onDestroy() override;

    // A new touch began.
    void clearDist();
    // The touch is now distMouseMove pixels from where it was pressed.
    void mouseDraging(float distMouseMove);

    void houseMouseUp(ClassHouseInSelector* house);
    void houseOpened(ClassHouseInSelector* house);
    void moveCametaTo(int n, float duration, bool isPressOnHouse_);
    void moveCamInsideHouse(float dur);

    // The house of that number in the row; null when there is none.
    ClassHouseInSelector* houseByNumber(int n) const;
    int housesMade() const { return int(arrHouses.size()); }

private:
    void layOutHouse(ClassHouseInSelector* house, int n);
    void placeMarker(const ClassHouseInSelector* house);
    void showDragSensor(bool isShown);
    glm::vec3 camPosForHouse(const ClassHouseInSelector* house) const;
    void flyInsideAfterStep();
    void onCamAtHouse();
    void onCamInsideHouse();
    void ICON_LEVEL_SELECTER(px::Behaviour* icon);
    void ON_UP(px::Behaviour* sensor);
    void unsubscribeIcons();
    void onCamBack();
    void startSelectedLevel();

    std::vector<px::Handle<ClassHouseInSelector>> arrHouses;
    glm::vec3 camStart_{0.0f};
    glm::vec3 posBeforeHouse_{0.0f};
    glm::vec3 rotBeforeHouse_{0.0f};
};

#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassHousesController;
class ClassSensorMouse;
class ClassStenaAndEtazhi;
class ClassWayIcon;
namespace px {
class WorldText;
}

// One house of the selector's row, standing for ten levels: closed, ready (it has just been
// unlocked: it rises into place once and is stored as open), open, or won. A tap on an open house
// goes to the controller; drags that start on it still move the camera along the row.
class ClassHouseInSelector : public px::Behaviour {
    PX_BEHAVIOUR(ClassHouseInSelector, px::Behaviour)
public:
    static constexpr int kLevelsInHouse = 10;
    static constexpr float kRiseDuration = 1.0f;
    static constexpr float kIconGrowVolume = 0.6f;

    bool isOpen = true;
    bool isMouseDown = false;
    bool isClickEnabled = false;
    px::Handle<px::Object> levelMarker;    // the "you are here" mark, shared by the row
    px::Handle<px::Object> posForCamNear;  // the camera's pose in front of the house
    px::Handle<px::WorldText> textRangeLevels;
    int numHouse = 0;
    px::Handle<ClassHousesController> housesManager;
    px::Handle<ClassStenaAndEtazhi> house;
    px::Handle<ClassWayIcon> way;
    px::Handle<ClassSensorMouse> sensorMouse;
    px::Handle<px::Behaviour> rangeVisibility;  // the range text's show-by-distance behaviour
    bool isWinFull = false;
    int startLevel = 0;  // the labels of its first and last level icons, as the player counts
    int endLevel = 0;
    px::Handle<px::Object> handHint;
    float depthBeforeRise = 12.0f;  // how far below its place a newly opened house starts

    void activate(int n, ClassHousesController* manager);
    // The scene level of its first floor (0 for the first house).
    int firstLevel() const { return kLevelsInHouse * (numHouse - 1); }
    // Some of its levels were won (they are won in order, so its first one was).
    bool hasWonLevel() const;
    virtual void closeHouse();
    virtual void readyHouse();
    virtual void openHouse();
    virtual void winHouse();

    void showLevelIcons();
    void hideLevelIcons();
    void showRangeText(bool isShown);

    void onPointerDown(const px::PointerEvent& e) override;
    void onPointerUp(const px::PointerEvent& e) override;
    void onPointerClick(const px::PointerEvent& e) override;
    void onBeginDrag(const px::PointerEvent& e) override;
    void onDrag(const px::PointerEvent& e) override;
    void onEndDrag(const px::PointerEvent& e) override;

    // How many times this house played its opening show in this scene.
    int revealsPlayed() const { return revealsPlayed_; }

private:
    void openWithShow();
    void onRiseEnd();
    int revealsPlayed_ = 0;
};

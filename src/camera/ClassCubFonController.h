#pragma once
#include <vector>

#include "camera/ClassCubCollection.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

class ClassCamera;

// The endless wall of drifting cubes behind the tower (static GetI). It is a stack of sections,
// lowest first; only the sections within a window around the camera's height are shown, a new
// one is stacked on top whenever the camera climbs past the last, and hidden ones at the bottom
// are dropped when a run ends. The wall turns with the tower at a jumper.
class ClassCubFonController : public px::Behaviour {
    PX_BEHAVIOUR(ClassCubFonController, px::Behaviour)
public:
    static constexpr float kWindow = 74.0f;        // shown within this far above and below
    static constexpr float kSectionBelow = 63.0f;  // a section's bottom below its height
    static constexpr float kSectionAbove = 68.0f;  // and its top above it
    static constexpr float kTurnedAngle = 72.0f;   // the wall's turn for a tower at an angle

    std::vector<px::Handle<ClassCubCollection>> arrCubes;
    px::Handle<ClassCamera> cam;
    px::Handle<ClassCubCollection> higestCub;
    px::Handle<ClassCubCollection> downestCub;
    std::vector<px::Material> arrCubeMaterials;
    int indDown = 0;
    int indUp = 0;
    int directionCam = 1;
    float curLocalCamY = 0.0f;
    float lastLocalCamY = 0.0f;
    float downYCub = 0.0f;
    float upYCub = 0.0f;
    float upScreenY = 0.0f;
    float downScreenY = 0.0f;
    bool isEnabledShowUpDown = true;
    bool isHorizontalCours = false;
    float angelTrack = 0.0f;
    int countCubeCreated = 1;

    static ClassCubFonController* GetI() { return instance_; }
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    void removeAll();
    void removeAllHidedDownest();
    void setEnabledShowUpDown(bool enabled);
    void startSinhronizedRotYWithCam(float angel, float dur);
    void stopMoveCubes();
    // The wall's turn about the vertical for a tower angle: 0 for 0 and ±180, else 72.
    static float wallAngleFor(float angel);
    // One frame of the show/hide for a camera at this height in the wall's space.
    void showHideFor(float localCamY);
    int sectionCount() const { return int(arrCubes.size()); }

private:
    ClassCubCollection* section(int index) const;
    float bottomOf(int index) const;
    float topOf(int index) const;
    void setShown(int index, bool shown);
    bool inWindow(int index) const;
    // A copy of the highest section on top of it; false when there is nothing to copy or the
    // section has no height (stacking it would never get above the camera).
    bool addSectionOnTop();
    void rise();
    void sink();

    static ClassCubFonController* instance_;
};

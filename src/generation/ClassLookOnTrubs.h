#pragma once
#include <vector>

#include "generation/Limits.h"
#include "platform/scene/Behaviour.h"

class ClassTruba;

// The list of a track's pipes, bottom to top, and the camera-driven show and hide: only the
// pipes within a window below and above the camera stay active in the scene. The passes keep
// their indices between frames, so a frame in which the camera crossed no pipe's edge compares
// one pipe at each edge.
class ClassLookOnTrubs : public px::Behaviour {
    PX_BEHAVIOUR(ClassLookOnTrubs, px::Behaviour)
public:
    // The most pipes a track without a fixed height adds in one show pass.
    static constexpr int kMaxNewTrubsPerPass = 64;

    px::Handle<px::Object> cam;
    int indDownForHide = 0;   // the lowest pipe still shown
    int indUpForShow = 0;     // the highest pipe shown
    float needHeight = 0.0f;  // above 0: a fixed-height track
    float lastLocalCamY = 0.0f;
    float curLocalCamY = 0.0f;
    float higestYPos = 0.0f;  // the top of the highest registered pipe
    std::vector<px::Handle<ClassTruba>> arrCreatedTrubs;
    Limits limitLookIntroMode{20.0f, 20.0f};
    Limits limitsLookUpMode{20.0f, 20.0f};
    Limits limitsLookDownMode{20.0f, 20.0f};
    Limits limitLookIntroDMode{20.0f, 20.0f};
    Limits limitsLook{25.0f, 25.0f};  // min: shown below the camera, max: above it
    // The window for the track's angle; that of angle 0 until the angle is set.
    Limits limitsByAngle{25.0f, 25.0f};
    bool isLookOnTrubs = false;
    int globalAngel = 0;
    int directionCam = 1;  // +1 when the camera rose or stayed, -1 when it went down

    // Makes the track's object active and follows the game camera.
    virtual void activate(bool isNeedTrubaRotate);
    void setGlobalAngel(int angle);
    // The camera's mode changed: the window becomes 20 below and 20 above, whatever is passed,
    // and both passes run at once.
    void setLimitsLook(Limits limits, int coursMove);
    void startLookOnTrubs();
    void stopLookOnTrubs();
    // With a pipe: register that pipe; with none: add a pipe on top. True when the track is full
    // and nothing was added. The base adds nothing.
    virtual bool needCreateNewTrubaOnUp(ClassTruba* nextTruba);

    void lateUpdate() override;
    void onDestroy() override;

protected:
    ClassTruba* trubaAt(int index) const;
    void runShowAndHidePasses();

private:
    void readCameraHeight();
    void clampIndices();
    void showUpTo(float edge);
    void hideDownTo(float edge);
    void hideUpTo(float edge);
    void showDownTo(float edge);
    bool addTrubaOnTop();

private:
    bool isWindowFromBottom_ = false;  // the indices were put back at the first pipe
};

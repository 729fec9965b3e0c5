#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class UIImage;
}

// The one loader of scenes: it darkens the screen, shows the clock while the screen is black,
// loads the scene and clears the screen again. It lives on a clone of the template
// "templates/ui/sliderFade" that is kept across scene loads, so its routine outlives the scene
// change it asks for. Only one load runs at a time; requests made meanwhile are dropped.
class ClassFade : public px::Behaviour {
    PX_BEHAVIOUR(ClassFade, px::Behaviour)
public:
    static constexpr const char* kTemplate = "templates/ui/sliderFade";
    static constexpr float kAlphaStep = 0.07f;  // per frame, either way
    static constexpr int kHoldFrames = 7;       // frames the black screen stays after a load

    static std::string NameLastLevel;  // active scene when the last load by name started
    static int NumLastLevel;           // build index of the previous load by index
    static int CurIndScene;            // build index of the current load by index

    px::Handle<px::Object> picClock;
    px::Handle<px::UIImage> picBlack;
    // The build order of the scenes: a scene's build index is its place here.
    std::vector<std::string> arrScenes;
    std::string nameCurLevel;  // empty: load by index
    bool isFading = false;
    bool isNeedStartFading = true;

    static ClassFade* GetI();
    static void LoadScene(const std::string& nameLevel, bool isNeedStartFading);
    static void LoadLevelByInd(int indLevel, bool isNeedStartFading);
    static void ReloadScene();
    static void LoadNextScene();
    static bool Fading();
    // The build index of a scene by name; -1 when it is not in the build order.
    static int BuildIndex(const std::string& sceneName);

    void awake() override;
    void setAlpha(float alpha);
    void startAction();
    void startPicBlackActive();
    void endAction();
    void showClock();
    void hideClock();
    float alpha() const { return alpha_; }

private:
    void begin();
    px::Routine fadeRoutine();
    float alpha_ = 0.0f;
};

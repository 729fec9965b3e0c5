#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"

class ClassCameraRotateInMenu;
class ClassPrizeBox;
namespace px {
class ParticleSystem;
class UIImage;
}  // namespace px

// The prize panel: it pops up over a dimmed screen with the gift box; a touch (or the finger
// key) opens the box, and once the stars have left it the panel shrinks away and hands on.
class ClassPrize30Stars : public px::Behaviour {
    PX_BEHAVIOUR(ClassPrize30Stars, px::Behaviour)
public:
    using CallBack = px::Callback;
    static constexpr int kStepsBeforeHide = 40;

    px::Handle<ClassPrizeBox> prizeBox;
    px::Handle<px::Object> panel;
    px::Handle<px::UIImage> imageFon;
    float timeShowPanel = 0.8f;
    float timeShowFon = 0.2f;
    bool isMouseEnabled = false;
    CallBack funcOnOver;
    int countPrizes = 0;
    px::Handle<px::ParticleSystem> effect;
    px::Handle<ClassCameraRotateInMenu> cameraRotateInMenu;

    void init(int countPrizes_, CallBack callBack);
    void update() override;

private:
    void showPanel();
    void panelShown();
    void startPrize();
    void onEndGivePrize();
    void hidePanel();
    void panelHidden();
};

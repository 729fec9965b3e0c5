#pragma once
#include "core/ClassBaseAnimation.h"
#include "platform/scene/Callback.h"

class ClassPelenaPanel;

// The menu's drawer of settings. It opens and closes by its animations ("panelMenuShow",
// "panelMenuHide"); "panelMenuHideAll" takes the whole menu away when play begins. Presses
// while an animation runs are ignored. While the drawer is open its veil takes the taps beside
// it, and a tap there closes it.
class ClassPanelSettingInMainMenu : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPanelSettingInMainMenu, ClassBaseAnimation)
public:
    using callback = px::Callback;

    bool isAnimAction = false;
    px::Handle<ClassPelenaPanel> pelenaPanel;
    callback funcCall;

    void start() override;
    void show();
    void hide();
    void hideAll(callback callback_);
    bool isOpen() const { return isOpen_; }
    // Animation events at the ends of the three animations.
    void onStopShow();
    void onStopHide();
    void onStopHideAll();

private:
    void setVeil(bool active);
    bool isOpen_ = false;
};

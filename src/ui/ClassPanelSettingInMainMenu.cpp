/*
 * Runs the settings drawer as a small state machine driven by its animations. A request to open,
 * close or remove raises isAnimAction and starts an animation; the matching stop event lowers the
 * flag, so a request arriving in between is dropped. Were a stop event not to come, the flag would
 * stay up and block later requests.
 */
#include "ui/ClassPanelSettingInMainMenu.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "ui/ClassPelenaPanel.h"

PX_REGISTER(ClassPanelSettingInMainMenu) {
    PX_FIELD(isAnimAction);
    PX_FIELD(pelenaPanel);
    PX_OP(show);
    PX_OP(hide);
    PX_OP(onStopShow);
    PX_OP(onStopHide);
    PX_OP(onStopHideAll);
}

void ClassPanelSettingInMainMenu::start() {
    Super::start();
    stopAnimate();
    setVeil(false);
}

void ClassPanelSettingInMainMenu::show() {
    if (isAnimAction)
        return;
    isAnimAction = true;
    playAnimate(std::string("panelMenuShow"));
}

void ClassPanelSettingInMainMenu::hide() {
    if (isAnimAction)
        return;
    isAnimAction = true;
    playAnimate(std::string("panelMenuHide"));
}

void ClassPanelSettingInMainMenu::hideAll(callback callback_) {
    if (isAnimAction)
        return;
    isAnimAction = true;
    // Stored only past the guard: a dropped request neither keeps nor runs its callback.
    funcCall = std::move(callback_);
    playAnimate(std::string("panelMenuHideAll"));
}

void ClassPanelSettingInMainMenu::setVeil(bool active) {
    ClassPelenaPanel* veil = pelenaPanel.get();
    if (!veil)
        return;
    veil->object()->setActive(active);
    // The veil's callback answers one tap only, so each opening registers hide afresh.
    if (active)
        veil->callOnPress({this, &ClassPanelSettingInMainMenu::hide});
    else
        veil->action = {};
}

void ClassPanelSettingInMainMenu::onStopShow() {
    stopAnimate();
    isAnimAction = false;
    isOpen_ = true;
    setVeil(true);
}

void ClassPanelSettingInMainMenu::onStopHide() {
    stopAnimate();
    isAnimAction = false;
    isOpen_ = false;
    setVeil(false);
}

void ClassPanelSettingInMainMenu::onStopHideAll() {
    onStopHide();
    callback done = std::move(funcCall);
    funcCall = {};
    done();
    world().destroy(object());
}

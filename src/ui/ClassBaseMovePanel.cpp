/*
 * Guards a panel's two animations with isProcess: show and hide set it, and onShow and onHide
 * clear it when the animation ends. onHide then runs the callback stored by show and destroys the
 * panel.
 */
#include "ui/ClassBaseMovePanel.h"

#include "core/ClassDelay.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassBaseMovePanel) {
    PX_FIELD(isProcess);
    PX_FIELD(nameAnimShow);
    PX_FIELD(nameAnimHide);
    PX_OP(onShow);
    PX_OP(hide);
    PX_OP(onHide);
}

void ClassBaseMovePanel::start() {
    Super::start();
    stopAnimate();
}

void ClassBaseMovePanel::show(callback funcOnHide_) {
    // A show refused here also drops its callback, which is neither stored nor run.
    if (isProcess)
        return;
    isProcess = true;
    funcOnHide = std::move(funcOnHide_);
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassBaseMovePanel::playShow});
}

void ClassBaseMovePanel::playShow() {
    playAnimate(nameAnimShow);
}

void ClassBaseMovePanel::onShow() {
    isProcess = false;
    stopAnimate();
}

void ClassBaseMovePanel::hide() {
    if (isProcess)
        return;
    isProcess = true;
    playAnimate(nameAnimHide);
}

void ClassBaseMovePanel::onHide() {
    isProcess = false;
    stopAnimate();
    // Taken out first, so a callback that hides again cannot run it twice.
    callback done = std::move(funcOnHide);
    funcOnHide = {};
    done();
    // The callback may have removed the panel already, so the object is tested again before it is
    // destroyed.
    if (object())
        px::World::get().destroy(object());
}

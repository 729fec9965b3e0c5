/*
 * Takes a prize from the pop-up panel to the hand-over in a chain where each step starts the next:
 * init hides the panel, showPanel animates it in, panelShown lets update look for a touch, and
 * startPrize pays out. The box's callback, or a direct call when there is no box, leads through a
 * delay to hidePanel and panelHidden, which runs the caller's callback. A missing panel, dimmer or
 * box skips only its own show; the chain still reaches its end.
 */
#include "ui/ClassPrize30Stars.h"

#include "camera/ClassCameraRotateInMenu.h"
#include "core/ClassDelay.h"
#include "core/ClassSensorTouch.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "modes/ClassStarsManager.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "ui/ClassPrizeBox.h"

PX_REGISTER(ClassPrize30Stars) {
    PX_FIELD(prizeBox);
    PX_FIELD(panel);
    PX_FIELD(imageFon);
    PX_FIELD(timeShowPanel);
    PX_FIELD(timeShowFon);
    PX_FIELD(countPrizes);
    PX_FIELD(effect);
    PX_FIELD(cameraRotateInMenu);
}

namespace {
constexpr float kFonAlpha = 0.2f;
constexpr float kPanelOvershoot = 2.0f;
}  // namespace

void ClassPrize30Stars::init(int countPrizes_, CallBack callBack) {
    countPrizes = countPrizes_;
    funcOnOver = std::move(callBack);
    object()->setActive(true);
    // Set to zero before the delay, so the panel does not show at full size before its animation
    // starts.
    if (px::Object* p = panel.get())
        p->setLocalScale(glm::vec3(0.0f));
    if (px::UIImage* fon = imageFon.get())
        fon->color.a = 0.0f;
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassPrize30Stars::showPanel});
}

void ClassPrize30Stars::showPanel() {
    if (px::UIImage* fon = imageFon.get())
        px::Tweens::alpha(fon, kFonAlpha, timeShowFon);
    if (px::Object* p = panel.get())
        px::Tweens::scale(p, glm::vec3(1.0f), timeShowPanel,
                          {.ease = px::Ease::OutBack,
                           .overshoot = kPanelOvershoot,
                           .onComplete = {this, &ClassPrize30Stars::panelShown}});
    else
        panelShown();
    ClassSound::InitAndPlay("achi6", 1.0f, true, false, 0);
}

void ClassPrize30Stars::panelShown() {
    isMouseEnabled = true;
}

// The box opens to a finger held on the screen, or to the key that acts as the finger.
void ClassPrize30Stars::update() {
    if (!isMouseEnabled)
        return;
    px::Input* input = px::Input::current();
    // Held, not pressed: a finger already down when the panel finishes opening counts as the
    // touch.
    if (!input || !(input->pointerHeld() || ClassSensorTouch::FingerKeyHeld(*input)))
        return;
    // Cleared first: a finger stays down for many updates, and each of them would pay the prize
    // again.
    isMouseEnabled = false;
    if (px::ParticleSystem* burst = effect.get()) {
        burst->object()->setActive(true);
        burst->play();
    }
    startPrize();
}

void ClassPrize30Stars::startPrize() {
    if (ClassCameraRotateInMenu* sway = cameraRotateInMenu.get())
        sway->stopAction();
    // The stars go into the wallet before the prize is marked as given: a game that closes
    // between the two offers the prize again rather than losing it.
    ClassPrizeBox* box = prizeBox.get();
    // The box adds the stars to the wallet itself before it returns, so only the branch without a
    // box adds them here.
    if (box)
        box->startGivePrize(countPrizes, {this, &ClassPrize30Stars::onEndGivePrize});
    else
        ClassStarsManager::GetI().addStar(countPrizes);
    ClassSharePrefs::IsPrizeWas(1);
    if (!box)
        onEndGivePrize();
}

void ClassPrize30Stars::onEndGivePrize() {
    ClassDelay::delayFramesCallBack(this, kStepsBeforeHide, {this, &ClassPrize30Stars::hidePanel});
}

void ClassPrize30Stars::hidePanel() {
    // With the default 0.8 the panel leaves in about 0.53, faster than it came.
    const float duration = timeShowPanel / 1.5f;
    if (px::UIImage* fon = imageFon.get())
        px::Tweens::alpha(fon, 0.0f, duration);
    if (px::Object* p = panel.get())
        px::Tweens::scale(p, glm::vec3(0.0f), duration,
                          {.ease = px::Ease::InBack,
                           .overshoot = kPanelOvershoot,
                           .onComplete = {this, &ClassPrize30Stars::panelHidden}});
    else
        panelHidden();
}

void ClassPrize30Stars::panelHidden() {
    CallBack done = std::move(funcOnOver);
    funcOnOver = {};
    // The caller's callback runs while this object is still active.
    done();
    object()->setActive(false);
}

/*
 * Gives a button its press look, click sound and an optional pulse. A press shrinks and tints it,
 * and the release undoes both and then calls clickHapened if the button is still unlocked.
 * setFlashByScale starts a loop in which pulseUp and pulseDown call each other through their
 * tweens until the button is locked.
 */
#include "ui/ClassBaseButton.h"

#include "core/ClassDelay.h"
#include "core/ClassSound.h"
#include "core/ClassSoundManager.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"

PX_REGISTER(ClassBaseButton) {
    PX_FIELD(koefPressColor);
    PX_FIELD(image);
    PX_FIELD(bolder);
    PX_FIELD(colorImageActive);
    PX_FIELD(colorBolderActive);
    PX_FIELD(colorImageInactive);
    PX_FIELD(colorBolderInactive);
    PX_FIELD(delayScale);
    PX_FIELD(koefMaxScale);
}

void ClassBaseButton::start() {
    Super::start();
    // The active colours are taken from the images as they look at start, replacing the field
    // values, so setInteractable can restore that look.
    if (px::UIImage* face = image.get())
        colorImageActive = face->color;
    if (px::UIImage* border = bolder.get())
        colorBolderActive = border->color;
    button = getBehaviour<px::Button>();
    if (ClassSoundManager::GetI && !ClassSoundManager::GetI->button_beep.empty())
        soundBeep_Singlton =
            ClassSound::GetSoundObject(ClassSoundManager::GetI->button_beep, nullptr, true);
}

bool ClassBaseButton::isInteractable() const {
    // Without a px::Button the answer is false, so presses and pulses are ignored.
    const px::Button* b = button.get();
    return b && b->interactable;
}

px::Object* ClassBaseButton::screenRoot() const {
    px::Object* top = object();
    while (top->parent())
        top = top->parent();
    return top;
}

void ClassBaseButton::setInteractable(bool isActive) {
    if (px::Button* b = button.get())
        b->interactable = isActive;
    if (px::UIImage* face = image.get())
        face->color = isActive ? colorImageActive : colorImageInactive;
    if (px::UIImage* border = bolder.get())
        border->color = isActive ? colorBolderActive : colorBolderInactive;
}

void ClassBaseButton::scaleColours(float koef) {
    px::UIImage* face = image.get();
    px::UIImage* border = bolder.get();
    // The tint needs both images; with one missing neither changes. Alpha is kept, so only the
    // brightness shifts.
    if (!face || !border)
        return;
    for (px::UIImage* g : {face, border})
        g->color = glm::vec4(glm::vec3(g->color) * koef, g->color.a);
}

void ClassBaseButton::onPointerDown(const px::PointerEvent&) {
    if (!isInteractable())
        return;
    // The release undoes exactly what the press did, even if the button was locked meanwhile.
    isPressed_ = true;
    object()->setLocalScale(object()->localScale() * kPressScale);
    scaleColours(koefPressColor);
}

void ClassBaseButton::onPointerUp(const px::PointerEvent&) {
    if (!isPressed_)
        return;
    isPressed_ = false;
    object()->setLocalScale(object()->localScale() / kPressScale);
    // The inverse factor brings the colours back: a press at 0.5 is undone by 2. The test keeps a
    // factor of 0 out of the division.
    if (koefPressColor != 0.0f)
        scaleColours(1.0f / koefPressColor);
    // A button locked between press and release gets its size back but reports no click.
    if (isInteractable())
        clickHapened();
}

void ClassBaseButton::clickHapened() {
    if (ClassSound* beep = soundBeep_Singlton.get())
        beep->play(0.05f, false, false, 0);
}

void ClassBaseButton::setFlashByScale() {
    if (!object()->activeInHierarchy() || !isInteractable())
        return;
    // Each pulse is measured from this stored scale, so the size cannot drift: with a base of 2
    // and a factor of 1.1 it goes to 2.2 and back to 2.
    startScale_ = object()->localScale();
    ClassDelay::delaySecondCallBack(this, 0.5f, {this, &ClassBaseButton::pulseUp});
}

void ClassBaseButton::pulseUp() {
    // A pulse still waiting to start when the button was locked (a choice was made) stays off.
    if (!isInteractable())
        return;
    px::Tweens::scale(object(), startScale_ * koefMaxScale, delayScale,
                      {.onComplete = {this, &ClassBaseButton::pulseDown}});
}

// There is no lock test here on purpose of the loop: a button locked while large still shrinks to
// its stored scale, and the next pulseUp ends the pulse.
void ClassBaseButton::pulseDown() {
    px::Tweens::scale(object(), startScale_, delayScale,
                      {.onComplete = {this, &ClassBaseButton::pulseUp}});
}

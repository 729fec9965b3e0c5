/*
 * Slides the rating request in and out with tweens, then calls its opener back. show records the
 * backdrop colour and the panel's hidden position, which hide needs for the way back. isProcess
 * blocks both buttons while the panel moves.
 */
#include "ui/ClassPanelRewiew.h"

#include "core/ClassSharePrefs.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "services/ClassLinksAndNavigation.h"
#include "ui/ClassBaseButton.h"

PX_REGISTER(ClassPanelRewiew) {
    PX_FIELD(panelOnShow);
    PX_FIELD(colorFonOnHide);
    PX_FIELD(backGround);
    PX_FIELD(panel);
    PX_FIELD(durationShow);
    PX_FIELD(durationHide);
    PX_FIELD(buttonOk);
    PX_OP(reviweGame);
    PX_OP(pressClose);
}

void ClassPanelRewiew::show(callback callback_) {
    funcOnHide = std::move(callback_);
    px::UIImage* fon = backGround.get();
    if (fon) {
        // The colour set in the scene is the target of the fade, so it is saved before the hidden
        // colour overwrites it.
        colorFonOnShow = fon->color;
        fon->color = colorFonOnHide;
        px::Tweens::color(fon, colorFonOnShow, durationShow);
    }
    px::Object* p = panel.get();
    px::Object* place = panelOnShow.get();
    isProcess = true;
    if (!p || !place) {
        // With nothing to slide, the step after the tween is called directly; otherwise isProcess
        // would stay true and the buttons dead.
        onShown();
        return;
    }
    posPanelOnHide = p->localPosition();
    px::Tweens::moveLocal(
        p, place->localPosition(), durationShow,
        {.ease = px::Ease::OutBack, .onComplete = {this, &ClassPanelRewiew::onShown}});
}

void ClassPanelRewiew::onShown() {
    // Marked once the panel has opened, not when it is answered, so leaving the game without a
    // choice counts as shown too.
    ClassSharePrefs::ReviweShown(1);
    isProcess = false;
    if (ClassBaseButton* ok = buttonOk.get())
        ok->setFlashByScale();
}

void ClassPanelRewiew::reviweGame() {
    if (isProcess)
        return;
    ClassLinksAndNavigation::GameLink();
    hide();
}

void ClassPanelRewiew::pressClose() {
    if (isProcess)
        return;
    hide();
}

void ClassPanelRewiew::hide() {
    isProcess = true;
    if (px::UIImage* fon = backGround.get())
        px::Tweens::color(fon, colorFonOnHide, durationHide);
    px::Object* p = panel.get();
    if (!p) {
        onHidden();
        return;
    }
    px::Tweens::moveLocal(
        p, posPanelOnHide, durationHide,
        {.ease = px::Ease::InBack, .onComplete = {this, &ClassPanelRewiew::onHidden}});
}

void ClassPanelRewiew::onHidden() {
    isProcess = false;
    // Moved out and cleared before the call, so a callback that opens the panel again can store a
    // new one without losing it.
    callback done = std::move(funcOnHide);
    funcOnHide = {};
    done();
}

/*
 * Switches scene objects around a dialog: one list goes off when the show step ends, the other
 * comes on when the close step ends. The lists are independent, so an object that should vanish
 * and return must be in both.
 */
#include "ui/ClassMessageDialogClose.h"

#include "core/ClassDelay.h"
#include "platform/scene/Object.h"
#include "ui/ClassBaseButton.h"

PX_REGISTER(ClassMessageDialogClose) {
    PX_FIELD(hideObjectOnShow);
    PX_FIELD(showObjectOnHide);
    PX_FIELD(buttonClose);
}

ClassMessageDialogClose::ClassMessageDialogClose() {
    nameFuncShow = "messageDialog";
    nameFuncClose = "close";
}

void ClassMessageDialogClose::start() {
    Super::start();
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassMessageDialogClose::pulseClose});
}

void ClassMessageDialogClose::pulseClose() {
    if (ClassBaseButton* b = buttonClose.get())
        b->setFlashByScale();
}

void ClassMessageDialogClose::stopOnShow() {
    Super::stopOnShow();
    for (const px::Handle<px::Object>& handle : hideObjectOnShow)
        if (px::Object* o = handle.get())
            o->setActive(false);
}

void ClassMessageDialogClose::stopOnClose() {
    // The objects return before the base finishes the close, so whatever that sets off already
    // finds them active.
    for (const px::Handle<px::Object>& handle : showObjectOnHide)
        if (px::Object* o = handle.get())
            o->setActive(true);
    Super::stopOnClose();
}

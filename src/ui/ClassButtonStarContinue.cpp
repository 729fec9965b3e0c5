/*
 * Carries the lock state over to the price text, which takes the image's colours and not those of
 * bolder.
 */
#include "ui/ClassButtonStarContinue.h"

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassButtonStarContinue) {
    PX_FIELD(textStarsCount);
}

void ClassButtonStarContinue::setInteractable(bool isActive) {
    Super::setInteractable(isActive);
    if (px::Text* text = textStarsCount.get())
        text->color = isActive ? colorImageActive : colorImageInactive;
}

void ClassButtonStarContinue::clickHapened() {
    Super::clickHapened();
    // The pulse is endless, so it would go on scaling the button after the click.
    px::Tweens::kill(object());
}

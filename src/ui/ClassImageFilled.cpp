/*
 * Shows the progress of one star and pays it out once: addFillValue() draws the fill and, at 1,
 * hands over to setFull(), after which further fills are ignored until clearFill().
 */
#include "ui/ClassImageFilled.h"

#include "core/ClassSound.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"

PX_REGISTER(ClassImageFilled) {
    PX_FIELD(imageFilled);
    PX_FIELD(kontur);
    PX_FIELD(bugsToStarController);
    PX_OP(stopAnimBigSmall);
}

namespace {
void showImage(const px::Handle<px::UIImage>& h, bool shown) {
    if (px::UIImage* image = h.get())
        image->object()->setActive(shown);
}
}  // namespace

void ClassImageFilled::clearFill(px::Behaviour* controller) {
    bugsToStarController = controller;
    if (px::UIImage* fill = imageFilled.get())
        fill->setFillAmount(0.0f);
    showImage(kontur, false);
    isFull = false;
}

// fillValue is the new total, not an increment: 0.4 followed by 0.7 shows 0.7. At 0 both images
// are hidden.
int ClassImageFilled::addFillValue(float fillValue) {
    if (isFull)
        return 0;
    if (px::UIImage* fill = imageFilled.get())
        fill->setFillAmount(fillValue);
    const bool isShown = fillValue > 0.0f;
    showImage(imageFilled, isShown);
    showImage(kontur, isShown);
    if (fillValue >= 1.0f) {
        setFull();
        return 1;
    }
    return 0;
}

void ClassImageFilled::setFull() {
    showImage(kontur, false);
    // Set before the controller is called, so a call from there back into addFillValue() returns 0
    // and pays no second star.
    isFull = true;
    ClassStarsManager::GetI().addStar(1);
    ClassSound::InitAndPlay("ending4", kStarSoundVolume, true, false, 0);
    if (px::Behaviour* controller = bugsToStarController.get())
        controller->callOperation("starGeted");
    playAnimate("showImageBigSmall");
}

void ClassImageFilled::stopAnimBigSmall() {
    stopAnimate();
}

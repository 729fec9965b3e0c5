/*
 * Follows the hero's height and shows it on a slider. activate() sets the length, the hero and the
 * track, and lateUpdate() then measures on each frame until pause(). A notice about a newly
 * created hero swaps the target, so the bar goes on after a death.
 */
#include "modes/ClassDistanceController.h"

#include <algorithm>

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassDistanceController) {
    PX_FIELD(slider);
    PX_FIELD(allDist);
    PX_FIELD(savedDist);
    PX_FIELD(textStartValue);
    PX_FIELD(textEndValue);
    PX_FIELD(textValue);
}

void ClassDistanceController::activate(float distance, px::Object* target_in,
                                       px::Object* targetParent_in) {
    targetParent_ = targetParent_in;
    isActivated = true;
    object()->setActive(true);
    target_ = target_in;
    allDist = distance;
    if (px::Slider* bar = slider.get())
        bar->maxValue = distance;
    // A repeated activate() adds no second callback, and savedDist keeps what was banked before.
    subscribe(true);
}

void ClassDistanceController::subscribe(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    // The flag makes repeated calls harmless; it stays unchanged when there is no notification
    // center.
    if (!bus || isOn == isSubscribed_)
        return;
    isSubscribed_ = isOn;
    if (isOn)
        bus->addCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                         &ClassDistanceController::HERO_CREATING_AND_READYPLAY);
    else
        bus->removeCallback(ClassEventsName::HERO_CREATING_AND_READYPLAY, this,
                            &ClassDistanceController::HERO_CREATING_AND_READYPLAY);
}

void ClassDistanceController::onDestroy() {
    subscribe(false);
}

void ClassDistanceController::HERO_CREATING_AND_READYPLAY(px::Behaviour* arg) {
    if (!arg)
        return;
    target_ = arg->object();
    // A new hero also ends a pause.
    isActivated = true;
}

void ClassDistanceController::lateUpdate() {
    const px::Object* hero = target_.get();
    if (!hero || !isActivated)
        return;
    const px::Object* track = targetParent_.get();
    // Measured in the track's own space, so moving or turning the tower does not count as
    // climbing.
    currentDist = track ? track->inverseTransformPoint(hero->position()).y : hero->position().y;
    if (px::Slider* bar = slider.get())
        bar->setValue(currentDist + savedDist);
    // The percentage leaves out savedDist: with allDist 200, currentDist 50 and savedDist 30, the
    // bar stands at 80 and the percentage is 25. A zero length gives 0 instead of a division by
    // zero.
    currentDistPers =
        allDist > 0.0f ? std::clamp(currentDist * 100.0f / allDist, 0.0f, 100.0f) : 0.0f;
}

void ClassDistanceController::pause() {
    isActivated = false;
}

void ClassDistanceController::continous() {
    isActivated = true;
}

void ClassDistanceController::saveLastDist() {
    // Adds on each call, so calling it twice at the same height banks that height twice.
    savedDist += currentDist;
}

void ClassDistanceController::showTextStartAndEnd(int startValue, int endValue) {
    auto write = [](px::Text* text, int value) {
        if (!text)
            return;
        text->object()->setActive(true);
        text->setText(std::to_string(value));
    };
    write(textStartValue.get(), startValue);
    write(textEndValue.get(), endValue);
}

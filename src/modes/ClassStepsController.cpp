/*
 * Counts the closings of the hero's hands and shows the number as text. activate loads the stored
 * count and subscribes; each notification then raises the count in memory, and only saveSteps
 * writes it back.
 */
#include "modes/ClassStepsController.h"

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassStepsController) {
    PX_FIELD(textSteps);
    PX_FIELD(steps);
    PX_OP(saveSteps);
}

void ClassStepsController::activate(int) {
    steps = ClassSharePrefs::CurrentSteps();
    showSteps();
    // A repeated activate reads the stored count again, replacing steps not yet saved, but keeps
    // the single subscription so that one grab stays one step.
    if (isSubscribed_)
        return;
    isSubscribed_ = true;
    NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_CLOSE_HANDS, this,
                                            &ClassStepsController::HERO_CLOSE_HANDS);
}

void ClassStepsController::onDestroy() {
    if (isSubscribed_)
        NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_CLOSE_HANDS, this,
                                                   &ClassStepsController::HERO_CLOSE_HANDS);
}

void ClassStepsController::HERO_CLOSE_HANDS(px::Behaviour*) {
    ++steps;
    showSteps();
}

void ClassStepsController::saveSteps() {
    ClassSharePrefs::CurrentSteps(steps);
}

void ClassStepsController::showSteps() {
    if (px::Text* text = textSteps.get())
        text->text = std::to_string(steps);
}

/*
 * Sets the camera mode, launches the flight to the hero and posts INTERMEDIATE_ACTIONS_OVER
 * without waiting for it, so a listener has to cope with two posts for one activation.
 */
#include "scenario/ClassIntermediateOnDown.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"

PX_REGISTER(ClassIntermediateOnDown) {}

void ClassIntermediateOnDown::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseIntermediateActions::activate(newHero);
    camSetUpMode(kUpDuration, 0.0f, false);
    camStartGoToHero(kFlight, 0);
    NotificationCenter::GetI()->postNotification(ClassEventsName::INTERMEDIATE_ACTIONS_OVER, this);
}

void ClassIntermediateOnDown::camComesToHero() {
    ClassBaseIntermediateActions::camComesToHero();
    // An action switched off during the flight stays silent on arrival.
    if (isActive)
        NotificationCenter::GetI()->postNotification(ClassEventsName::INTERMEDIATE_ACTIONS_OVER,
                                                     this);
}

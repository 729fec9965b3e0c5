/*
 * Runs a climb that ends on the top-touch event. activate frames the hero and sends the camera to
 * him; camComesToHero then starts play and begins to listen for the touch, which announces the
 * fragment's end.
 */
#include "scenario/ClassToUpMoveMode_touch.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"

PX_REGISTER(ClassToUpMoveMode_touch) {}

void ClassToUpMoveMode_touch::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    camSetUpMode(2.0f, 0.0f, false);
    camStartGoToHero(2.0f, 0);
}

void ClassToUpMoveMode_touch::camComesToHero() {
    Super::camComesToHero();
    if (ClassHeroGameAnimations* h = hero.get())
        h->isAllowStaticAnimation = true;
    startGame();
    // Listening starts only here, so a touch posted while the camera is still under way does not
    // end the climb.
    NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_TOUCH_TOP, this,
                                            &ClassToUpMoveMode_touch::HERO_TOUCH_TOP);
}

// The end is announced straight away, without the rest of a fragment's end: the fragment is
// left as it is for the player to remove.
void ClassToUpMoveMode_touch::HERO_TOUCH_TOP(px::Behaviour*) {
    // Unsubscribing before the announcement keeps a second touch from announcing the end twice.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_TOP, this,
                                               &ClassToUpMoveMode_touch::HERO_TOUCH_TOP);
    NotificationCenter::GetI()->postNotification(ClassEventsName::FRAGMENT_OVERPLAY, this);
}

void ClassToUpMoveMode_touch::onDestroy() {
    // Needed when the fragment is destroyed before the touch came.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_TOP, this,
                                               &ClassToUpMoveMode_touch::HERO_TOUCH_TOP);
    Super::onDestroy();
}

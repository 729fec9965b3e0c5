/*
 * Runs a downward fragment from its start to the hero's touch of the floor. activate sets two
 * separate delays, one for the start of play and one for the hint; the floor is listened for from
 * the start of play, and its first touch ends the fragment.
 */
#include "scenario/ClassDownDirectionHero.h"

#include <algorithm>

#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"

PX_REGISTER(ClassDownDirectionHero) {
    PX_FIELD(pauseBeforeAllowStartGame);
    PX_FIELD(pauseBeforeShowMessage);
}

ClassDownDirectionHero::ClassDownDirectionHero() {
    _isModeDown = true;
}

void ClassDownDirectionHero::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    camSetDownMode(5.0f, 0.0f, isSetLimitsInActivate);
    // A pause of N counts the step of the start itself, so N - 1 steps are waited.
    ClassDelay::delayFramesCallBack(
        this, std::max(0, pauseBeforeAllowStartGame - 1),
        px::Callback(this, &ClassDownDirectionHero::startGameAndWaitForFloor));
    // A pause of 3 waits 2 steps, and 0 or 1 waits none. The hint does not wait for the start of
    // play, so a shorter pause here shows it first.
    ClassDelay::delayFramesCallBack(this, std::max(0, pauseBeforeShowMessage - 1),
                                    px::Callback(this, [this] { showHint(); }));
}

void ClassDownDirectionHero::startGameAndWaitForFloor() {
    // Subscribing after the start means that a touch of the floor during the pause does not end
    // the fragment.
    startGame();
    NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_TOUCH_POL, this,
                                            &ClassDownDirectionHero::HERO_TOUCH_POL);
}

// After a death the new hero hangs on his pipe until the first tap.
void ClassDownDirectionHero::replay(ClassHeroGameAnimations* newHero) {
    Super::replay(newHero);
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassTapController* tap = h->tapController.get())
            tap->startCloseHands(true, object(), true);
}

void ClassDownDirectionHero::HERO_TOUCH_POL(px::Behaviour*) {
    // Removed first, so a hero who touches the floor again cannot end the fragment twice.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_POL, this,
                                               &ClassDownDirectionHero::HERO_TOUCH_POL);
    heroStopOnDown();
    postLevelCompleteIfMarked();
    overplay();
}

void ClassDownDirectionHero::onDestroy() {
    // Needed when the fragment is destroyed before the hero has reached the floor.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_POL, this,
                                               &ClassDownDirectionHero::HERO_TOUCH_POL);
    Super::onDestroy();
}

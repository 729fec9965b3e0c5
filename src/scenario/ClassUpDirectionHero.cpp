/*
 * Runs a climb that ends at a known height. camComesToHero starts play and then arms either the
 * top-touch callback or a pair of endings, a concrete grab near the top and a routine watching the
 * hero's height. Whichever of the pair comes first must switch the other off, so that the climb
 * ends once.
 */
#include "scenario/ClassUpDirectionHero.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassUpDirectionHero) {
    PX_FIELD(isTestTOUCHTop);
}

void ClassUpDirectionHero::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    camSetUpMode(2.0f, 0.0f, false);
    // Called directly, without a camera flight, so play starts within activate.
    camComesToHero();
}

void ClassUpDirectionHero::camComesToHero() {
    Super::camComesToHero();
    startGame();
    // A track with no height arms none of these endings.
    if (trackHeight() > 0.0f) {
        if (isTestTOUCHTop) {
            NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_TOUCH_TOP, this,
                                                    &ClassUpDirectionHero::HERO_TOUCH_TOP);
        } else {
            NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_HIT_BETON, this,
                                                    &ClassUpDirectionHero::HERO_HIT_BETON);
            startRoutine(heightWatch());
        }
    }
    showHint();
}

void ClassUpDirectionHero::HERO_TOUCH_TOP(px::Behaviour*) {
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_TOP, this,
                                               &ClassUpDirectionHero::HERO_TOUCH_TOP);
    overplay();
}

void ClassUpDirectionHero::HERO_HIT_BETON(px::Behaviour*) {
    ClassHeroGameAnimations* h = hero.get();
    if (!isActive || !h)
        return;
    // With a track height of 50 a grab at y 44 or lower is ignored, while one at 44.5 ends the
    // climb.
    if (h->object()->position().y <= trackHeight() - kGrabBelowTop)
        return;
    heroStopOnUp();
    // Stops heightWatch, which could otherwise end the climb a second time.
    stopAllRoutines();
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_HIT_BETON, this,
                                               &ClassUpDirectionHero::HERO_HIT_BETON);
    postLevelCompleteIfMarked();
    overplay();
}

// Reads the hero that is playing now: after a death it waits for the new one and goes on
// with him.
px::Routine ClassUpDirectionHero::heightWatch() {
    // Worked out once at the start: a track height of 50 gives a goal of 52.
    const float yGoal = trackHeight() + kRiseAboveTop;
    for (;;) {
        if (!isActive)
            co_return;
        ClassHeroGameAnimations* h = hero.get();
        if (h && h->object()->position().y > yGoal)
            break;
        co_await px::nextFixedStep();
    }
    // From here a grab must no longer count, as this routine ends the climb itself.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_HIT_BETON, this,
                                               &ClassUpDirectionHero::HERO_HIT_BETON);
    // There is no wait between the loop's check and this line, so the hero is still the one that
    // passed it.
    ClassHeroGameAnimations* h = hero.get();
    glm::vec3 p = h->object()->position();
    // A physics step can carry the hero past the goal, so he is set back to exactly that height
    // before being stopped.
    h->object()->setPosition({p.x, yGoal, p.z});
    heroStopOnUp();
    if (ClassTapController* tap = h->tapController.get())
        tap->startCloseHands(true, nullptr, true);
    postLevelCompleteIfMarked();
    // Posted only when the hero rises above the top; an end by grabbing does not send it.
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_ON_TOP, this);
    overplay();
}

void ClassUpDirectionHero::onDestroy() {
    // Both callbacks are withdrawn, whichever mode was armed.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_TOP, this,
                                               &ClassUpDirectionHero::HERO_TOUCH_TOP);
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_HIT_BETON, this,
                                               &ClassUpDirectionHero::HERO_HIT_BETON);
    Super::onDestroy();
}

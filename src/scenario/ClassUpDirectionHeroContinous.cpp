/*
 * Runs a climb whose ending is chosen when the camera reaches the hero: taking the star if the
 * world holds one, otherwise rising past yTop. Only one of the two is armed, and both finish in
 * STAR_ON_UP_TAKED.
 */
#include "scenario/ClassUpDirectionHeroContinous.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassUpDirectionHeroContinous) {
    PX_FIELD(durationCam);
}

void ClassUpDirectionHeroContinous::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    camSetUpMode(2.0f, 0.0f, false);
    camStartGoToHero(durationCam, 0);
}

void ClassUpDirectionHeroContinous::camComesToHero() {
    Super::camComesToHero();
    // Set before heightWatch can start, since the routine compares against it. A track height of
    // 50 gives 58.
    yTop = trackHeight() + kRiseAboveTop;
    startGame();
    showHint();
    if (isStarAboveTrack())
        NotificationCenter::GetI()->addCallback(ClassEventsName::STAR_ON_UP_TAKED, this,
                                                &ClassUpDirectionHeroContinous::STAR_ON_UP_TAKED);
    else
        startRoutine(heightWatch());
}

// The star above the track is an item class of its own; a level that has none (or a game
// without that class) is ended by height.
bool ClassUpDirectionHeroContinous::isStarAboveTrack() const {
    // The class is looked up by name at run time, so this code builds without its header.
    const px::TypeInfo* starType = px::TypeRegistry::get().find("ClassStarUpForTake");
    if (!starType)
        return false;
    // The search covers every root of the world and is not limited to the track. It runs once per
    // camera arrival, so a star added later does not change the ending.
    for (px::Object* root : world().roots())
        if (root->getBehaviour(starType) || root->getBehaviourInChildren(starType, false))
            return true;
    return false;
}

void ClassUpDirectionHeroContinous::STAR_ON_UP_TAKED(px::Behaviour*) {
    NotificationCenter::GetI()->removeCallback(ClassEventsName::STAR_ON_UP_TAKED, this,
                                               &ClassUpDirectionHeroContinous::STAR_ON_UP_TAKED);
    // The callback is already gone by now, so an inactive fragment drops the event for good.
    if (!isActive)
        return;
    postLevelCompleteIfMarked();
    overplay();
}

px::Routine ClassUpDirectionHeroContinous::heightWatch() {
    for (;;) {
        if (!isActive)
            co_return;
        ClassHeroGameAnimations* h = hero.get();
        if (h && h->object()->position().y > yTop)
            break;
        co_await px::nextFixedStep();
    }
    // Reuses the star's ending; the sender is not read, so null will do.
    STAR_ON_UP_TAKED(nullptr);
}

void ClassUpDirectionHeroContinous::onDestroy() {
    NotificationCenter::GetI()->removeCallback(ClassEventsName::STAR_ON_UP_TAKED, this,
                                               &ClassUpDirectionHeroContinous::STAR_ON_UP_TAKED);
    Super::onDestroy();
}

/*
 * Lets the hero take the star once: the trigger checks the flag and the tag, and take then rewards
 * him, frees the effect, posts STAR_ON_UP_TAKED and schedules the destruction. The static pointer
 * names the star that awoke last.
 */
#include "track/ClassStarUpForTake.h"

#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "modes/ClassStarsManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

ClassStarUpForTake* ClassStarUpForTake::StarUpForTake = nullptr;

PX_REGISTER(ClassStarUpForTake) {
    PX_FIELD(effect);
}

void ClassStarUpForTake::awake() {
    Super::awake();
    StarUpForTake = this;
}

void ClassStarUpForTake::onDestroy() {
    // A newer star may have taken over the pointer, so only the one it names clears it.
    if (StarUpForTake == this)
        StarUpForTake = nullptr;
    Super::onDestroy();
}

void ClassStarUpForTake::onTriggerEnter(px::Collider& other) {
    Super::onTriggerEnter(other);
    // The hero's body and his hands may both come in: the star is taken once.
    if (!isTaken && other.object()->tag() == "Player")
        take();
}

void ClassStarUpForTake::take() {
    isTaken = true;
    if (ClassSound* sound = ClassSound::GetSoundObject("take", nullptr, true))
        sound->play(0.6f, false, false, 0);
    ClassStarsManager::GetI().addStar(1);
    if (px::Object* shown = effect.get()) {
        // The effect moves to the star's own parent, otherwise it would be destroyed together with
        // the star.
        shown->setParent(object()->parent(), true);
        shown->setActive(true);
        shown->sendMessage("play");
    }
    NotificationCenter::GetI()->postNotification(ClassEventsName::STAR_ON_UP_TAKED, this);
    // The handle reads as empty if the star is already gone when the delay ends.
    px::Handle<px::Object> self = object();
    ClassDelay::delayFramesCallBack(this, kStepsBeforeGone, [self] {
        if (px::Object* star = self.get())
            star->world().destroy(star);
    });
}

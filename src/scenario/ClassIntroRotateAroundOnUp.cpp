/*
 * Puts the hero at the top of the current track, shifts its own object along with him, and then
 * starts the inherited turn countdown.
 */
#include "scenario/ClassIntroRotateAroundOnUp.h"

#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassIntroRotateAroundOnUp) {}

void ClassIntroRotateAroundOnUp::activate(ClassHeroGameAnimations* newHero) {
    // Goes past the direct parent's activate(), which would start the countdown before the hero is
    // placed; startRotateAround() is called at the end instead.
    ClassBaseLevelIntro::activate(newHero);
    if (isOverplayed_)
        return;
    ClassHeroGameAnimations* h = hero.get();
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    if (h) {
        // Measured before the hero moves: an object 3 units above him is put back 3 units above
        // him afterwards.
        const glm::vec3 offset = object()->position() - h->object()->position();
        if (track) {
            glm::vec3 local = h->object()->localPosition();
            local.y = track->needHeight + kAboveTrack;
            h->object()->setLocalPosition(local);
        }
        if (ClassTapController* tap = h->tapController.get())
            tap->startCloseHands(true, object(), true);
        object()->setPosition(h->object()->position() + offset);
    }
    startRotateAround();
}

/*
 * Lifts the hero above the current track, closes his hands and turns the camera to him before it
 * waits for the tap.
 */
#include "scenario/ClassIntroHeroStayUp.h"

#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassIntroHeroStayUp) {}

void ClassIntroHeroStayUp::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelIntro::activate(newHero);
    if (isOverplayed_)
        return;
    ClassHeroGameAnimations* h = hero.get();
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    if (h && track) {
        glm::vec3 position = h->object()->position();
        // needHeight is measured in the track's own space, so it goes through transformPoint first
        // and the clearance is added in world units; x and z stay as they were.
        position.y =
            track->object()->transformPoint({0.0f, track->needHeight, 0.0f}).y + kAboveTrack;
        h->object()->setPosition(position);
    }
    if (h)
        if (ClassTapController* tap = h->tapController.get())
            tap->startCloseHands(true, object(), true);
    autoModeCamLookToHero(0.0f);
    clickAndOver();
}

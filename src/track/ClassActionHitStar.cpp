/*
 * Wipes the burn state kept by the hero's red and flame actions, then announces STAR_TAKED, which
 * goes out even when there is no hero to mend.
 */
#include "track/ClassActionHitStar.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "track/ClassActionHitFrame.h"
#include "track/ClassActionHitRed.h"

PX_REGISTER(ClassActionHitStar) {}

void ClassActionHitStar::startAction() {
    if (!isOpen)
        return;
    if (ClassHeroGameAnimations* h = getHero()) {
        // With the count back at 0, the next dangerous red pipe counts as a first burn.
        if (ClassActionHitRed* red = h->actionHitRed.get())
            red->setNormalMat();
        if (ClassActionHitFrame* flame = h->actionHitFrame.get()) {
            flame->isStartingWas = false;
            flame->isInFrame = false;
        }
    }
    NotificationCenter::GetI()->postNotification(ClassEventsName::STAR_TAKED, this);
}

/*
 * Adds the idle animation and the wait for a tap to the base intro start.
 */
#include "scenario/ClassIntroHeroStayDown.h"

#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassHeroStaticAnimation.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassIntroHeroStayDown) {}

void ClassIntroHeroStayDown::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelIntro::activate(newHero);
    // The base start may already have ended the intro; idling or arming the tap would then disturb
    // what follows.
    if (isOverplayed_)
        return;
    if (ClassHeroGameAnimations* h = hero.get())
        if (auto* idle = h->object()->getBehaviour<ClassHeroStaticAnimation>())
            idle->playStaticAnimation(true);
    clickAndOver();
}

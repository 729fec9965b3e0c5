/*
 * Adds only the wait for a tap, unless the base start has already ended the intro.
 */
#include "scenario/ClassIntroHeroStayDownCamUp.h"

PX_REGISTER(ClassIntroHeroStayDownCamUp) {}

void ClassIntroHeroStayDownCamUp::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelIntro::activate(newHero);
    if (isOverplayed_)
        return;
    clickAndOver();
}

/*
 * Runs the hero's idle clips from fixedUpdate(): a pause counts down while idling is allowed and
 * no clip plays, then a clip is drawn from the bag and a new pause is set. stopStaticAnimation()
 * also draws a new pause, so idling does not resume at once.
 */
#include "hero/ClassHeroStaticAnimation.h"

#include "platform/scene/Random.h"

PX_REGISTER(ClassHeroStaticAnimation) {
    PX_FIELD(isAllowStaticAnimation);
    PX_FIELD(rangePauseAnim);
    PX_FIELD(pauseAnim);
}

void ClassHeroStaticAnimation::fillBag() {
    arrAnimNum.clear();
    for (int i = 0; i < int(arrAnimNames.size()); ++i)
        arrAnimNum.push_back(i);
}

int ClassHeroStaticAnimation::drawPause() {
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4.
    return px::roundHalfEven(px::Random::gameplay().range(rangePauseAnim.x, rangePauseAnim.y));
}

void ClassHeroStaticAnimation::start() {
    Super::start();
    stopAnimate();
    fillBag();
    stopAnimate();
}

void ClassHeroStaticAnimation::stopStaticAnimation() {
    ClassBaseAnimation::stopAnimate();
    pauseAnim = drawPause();
}

std::string ClassHeroStaticAnimation::nextStaticAnimation() {
    if (arrAnimNum.empty())
        return {};
    int at = px::Random::gameplay().range(0, int(arrAnimNum.size()));
    int index = arrAnimNum[size_t(at)];
    arrAnimNum.erase(arrAnimNum.begin() + at);
    // Refilling here keeps the bag ready for the next draw, but the last clip of one round may
    // come first in the next.
    if (arrAnimNum.empty())
        fillBag();
    return arrAnimNames[size_t(index)];
}

void ClassHeroStaticAnimation::fixedUpdate() {
    Super::fixedUpdate();
    if (!isAllowStaticAnimation || isAnimPlaying)
        return;
    --pauseAnim;
    // The clip starts below zero, so a pause of 3 ends on the fourth counted step.
    if (pauseAnim >= 0)
        return;
    std::string name = nextStaticAnimation();
    if (!name.empty())
        playAnimate(name);
    pauseAnim = drawPause();
}

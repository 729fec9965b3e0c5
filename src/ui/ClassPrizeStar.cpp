/*
 * Flies one star to its parent's centre and takes it off the counter's tally once. fly raises
 * isOnTheWay_, and whichever comes first, onArrive or onDestroy, lowers it and calls
 * landOneOnCounter.
 */
#include "ui/ClassPrizeStar.h"

#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "core/ClassSoundManager.h"
#include "modes/ClassAllStars.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassPrizeStar) {
    PX_FIELD(speed);
    PX_FIELD(endLocalPos);
}

namespace {
// A calmer screen flies the stars at half speed.
constexpr float kCalmFlightStretch = 2.0f;

void landOneOnCounter() {
    ClassAllStars* counter = ClassAllStars::AllStars;
    // While a scene closes the counter may go before the star, hence both tests.
    if (!counter || !counter->isAlive())
        return;
    if (counter->countOnTheWay > 0)
        --counter->countOnTheWay;
    counter->showCount();
}
}  // namespace

void ClassPrizeStar::fly() {
    isOnTheWay_ = true;
    // speed is a duration, so the stretch multiplies it: 1 second becomes 2.
    const float duration = ClassSharePrefs::CalmMotion() ? speed * kCalmFlightStretch : speed;
    px::Tweens::moveLocal(
        object(), glm::vec3(0.0f), duration,
        {.ease = px::Ease::InCubic, .onComplete = {this, &ClassPrizeStar::onArrive}});
}

void ClassPrizeStar::onArrive() {
    // Lowered before the destroy below, or onDestroy would count the same star a second time.
    isOnTheWay_ = false;
    landOneOnCounter();
    if (ClassSoundManager::GetI && !ClassSoundManager::GetI->achi2.empty())
        ClassSound::InitAndPlay(ClassSoundManager::GetI->achi2, 0.4f, true, false, 0);
    if (ClassAllStars* counter = ClassAllStars::AllStars; counter && counter->isAlive())
        counter->playAnim();
    funcOnOver();
    world().destroy(object());
}

void ClassPrizeStar::onDestroy() {
    // Gone before landing (the scene changed): its star is in the wallet, so the count shows it.
    if (isOnTheWay_)
        landOneOnCounter();
    isOnTheWay_ = false;
}

/*
 * Animates the waiting gift box, then pays out its prize. While the box waits, wiggle and
 * afterWiggle keep each other going through a shake and a delay. startGivePrize pays the whole sum
 * into the wallet, shakes the box and goes on to releaseStars; releaseNext then launches one star
 * per delay and runs the callback after the last. The counter's countOnTheWay is the shared tally:
 * raised once by the whole prize, then lowered star by star, on landing or in launchStar when
 * there is no star to fly.
 */
#include "ui/ClassPrizeBox.h"

#include <algorithm>

#include "core/ClassDelay.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "core/ClassSoundManager.h"
#include "modes/ClassAllStars.h"
#include "modes/ClassStarsManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/ClassPrizeStar.h"

PX_REGISTER(ClassPrizeBox) {
    PX_FIELD(frameStepDelay);
    PX_FIELD(countPrizes);
    PX_FIELD(prizeStar);
    PX_FIELD(allStars);
    PX_FIELD(effect);
}

void ClassPrizeBox::start() {
    if (ClassSoundManager::GetI && !ClassSoundManager::GetI->achi3.empty())
        sounBox = ClassSound::GetSoundObject(ClassSoundManager::GetI->achi3, nullptr, true);
    if (!ClassSharePrefs::CalmMotion())
        ClassDelay::delayFramesCallBack(this, kFirstWiggleSteps, {this, &ClassPrizeBox::wiggle});
}

void ClassPrizeBox::wiggle() {
    px::Tweens::shakePosition(object(), 1.0f,
                              px::ShakeOptions{.strength = glm::vec3(4.0f),
                                               .vibrato = 20,
                                               .randomness = 180.0f,
                                               .snapping = false,
                                               .fadeOut = true},
                              {.onComplete = {this, &ClassPrizeBox::afterWiggle}});
}

void ClassPrizeBox::afterWiggle() {
    ClassDelay::delayFramesCallBack(this, kStepsBetweenWiggles, {this, &ClassPrizeBox::wiggle});
}

void ClassPrizeBox::startGivePrize(int n, CallBack callback) {
    // A negative n counts as zero: no star leaves, and the callback runs as soon as releaseNext is
    // reached.
    countPrizes = std::max(0, n);
    funcOnOver = std::move(callback);
    stopAllRoutines();
    // The stars go into the wallet before anything is shown: a game closed during the show
    // has them already. The counter shows each one as it lands.
    if (ClassAllStars* counter = allStars.get()) {
        // Added to rather than set, since stars of an earlier prize may still be flying.
        counter->countOnTheWay += countPrizes;
        counter->object()->setActive(true);
    }
    ClassStarsManager::GetI().addStar(countPrizes);
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassPrizeBox::removeEffect});
    // Kills a running wiggle before the opening shake starts on the same object; placed later, it
    // would take that shake with it.
    px::Tweens::kill(object());
    if (ClassSound* sound = sounBox.get())
        sound->play(0.6f, false, false, 0);
    // With calm motion there is no shake to wait for, so a prize of zero runs its callback before
    // startGivePrize returns.
    if (ClassSharePrefs::CalmMotion()) {
        releaseStars();
        return;
    }
    px::Tweens::shakePosition(object(), 0.5f,
                              px::ShakeOptions{.strength = glm::vec3(15.0f),
                                               .vibrato = 100,
                                               .randomness = 90.0f,
                                               .snapping = false,
                                               .fadeOut = true},
                              {.onComplete = {this, &ClassPrizeBox::releaseStars}});
}

void ClassPrizeBox::removeEffect() {
    if (px::ParticleSystem* burst = effect.get())
        world().destroy(burst->object());
}

void ClassPrizeBox::releaseStars() {
    released_ = 0;
    releaseNext();
}

void ClassPrizeBox::releaseNext() {
    // The test comes before the launch, so the callback waits one delay after the last star. With
    // three stars, the first three calls launch indexes 0, 1 and 2, and the fourth finds released_
    // at 3 and finishes. Stars may still be in flight then.
    if (released_ >= countPrizes) {
        CallBack done = std::move(funcOnOver);
        funcOnOver = {};
        done();
        return;
    }
    launchStar(released_++);
    // A frameStepDelay of zero or less still waits one step.
    ClassDelay::delayFramesCallBack(this, std::max(1, frameStepDelay),
                                    {this, &ClassPrizeBox::releaseNext});
}

namespace {
// The flying star goes under the counter, keeping where it shows. The box's star and the counter
// are laid out side by side (one parent, centred anchors), so the offset between their places is
// where the star starts from the counter's centre.
void moveUnderCounter(px::Object* star, px::Object* counter) {
    px::RectTransform* starRect = star->getBehaviour<px::RectTransform>();
    px::RectTransform* counterRect = counter->getBehaviour<px::RectTransform>();
    if (!starRect || !counterRect || star->parent() != counter->parent()) {
        star->setParent(counter, true);
        return;
    }
    const glm::vec2 from = starRect->anchoredPosition + glm::vec2(star->localPosition());
    const glm::vec2 to = counterRect->anchoredPosition + glm::vec2(counter->localPosition());
    star->setParent(counter, false);
    // With centred anchors and no anchored offset, the local position alone places the star: from
    // (10, 40) and to (100, 300) give (-90, -260), and fly then brings it to zero, the counter's
    // centre.
    starRect->anchorMin = starRect->anchorMax = glm::vec2(0.5f);
    starRect->anchoredPosition = glm::vec2(0.0f);
    star->setLocalPosition(glm::vec3(from - to, 0.0f));
}
}  // namespace

void ClassPrizeBox::launchStar(int index) {
    ClassPrizeStar* source = prizeStar.get();
    ClassAllStars* counter = allStars.get();
    if (!source) {
        // Without a star to show, the count shows it at once.
        if (counter && counter->countOnTheWay > 0) {
            --counter->countOnTheWay;
            counter->showCount();
        }
        return;
    }
    px::Object* from = source->object();
    px::Object* copy = world().clone(from, from->parent());
    copy->setActive(true);
    copy->setLocalPosition(from->localPosition());
    copy->setLocalEulerAngles(from->localEulerAngles());
    copy->setLocalScale(from->localScale() * 0.9f);
    if (counter)
        moveUnderCounter(copy, counter->object());
    // The template goes only after the last copy has read its pose: with 30 prizes, at index 29.
    if (index == countPrizes - 1)
        world().destroy(from);
    if (ClassPrizeStar* star = copy->getBehaviour<ClassPrizeStar>())
        star->fly();
}

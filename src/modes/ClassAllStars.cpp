/*
 * Shows the star count and shakes the counter. The number is the manager's total less the stars
 * still in flight, written at the start and again at each change notice. Code that changes
 * countOnTheWay itself must call showCount() afterwards, as nothing here watches that field.
 */
#include "modes/ClassAllStars.h"

#include <algorithm>
#include <string>

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

ClassAllStars* ClassAllStars::AllStars = nullptr;

PX_REGISTER(ClassAllStars) {
    PX_FIELD(textCount);
    PX_FIELD(pic);
    PX_FIELD(shakeStrength);
}

void ClassAllStars::awake() {
    AllStars = this;
}

void ClassAllStars::start() {
    Super::start();
    stopAnimate();
    // Taken once the base animation is stopped, as the rest position to which playAnim() returns.
    startPos = object()->localPosition();
    showCount();
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->addCallback(ClassEventsName::STARS_COUNT_CHANGES, this,
                         &ClassAllStars::STARS_COUNT_CHANGES);
}

void ClassAllStars::onDestroy() {
    // A newer counter may already have taken the pointer, and it must not be cleared by the old
    // one.
    if (AllStars == this)
        AllStars = nullptr;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::STARS_COUNT_CHANGES, this,
                            &ClassAllStars::STARS_COUNT_CHANGES);
}

void ClassAllStars::STARS_COUNT_CHANGES(px::Behaviour*) {
    showCount();
}

void ClassAllStars::showCount() {
    // With 12 stars in the wallet and 3 in flight the text reads 9; with 2 and 5 it reads 0, not
    // -3.
    if (px::Text* text = textCount.get())
        text->setText(
            std::to_string(std::max(0, ClassStarsManager::GetI().allCount() - countOnTheWay)));
}

void ClassAllStars::playAnim() {
    px::Object* self = object();
    // Stars can land during a shake. Without the stop and the return to startPos, a new shake
    // would begin from a displaced position and the counter would drift.
    px::Tweens::kill(self);
    self->setLocalPosition(startPos);
    px::Tweens::shakePosition(self, 1.0f,
                              px::ShakeOptions{.strength = glm::vec3(shakeStrength),
                                               .vibrato = 80,
                                               .randomness = 90.0f,
                                               .snapping = false,
                                               .fadeOut = true},
                              {});
    // The base animation plays again from its start.
    px::Animator* animator = player();
    if (animator && !animator->defaultState.empty())
        playAnimate(animator->defaultState);
}

/*
 * Grows a ball at a place and then makes it trail another object. startBirth() runs the move and
 * scale tweens together, the end of the scale tween calls onBorn(), and that sets isReady, which
 * lets fixedUpdate() follow.
 */
#include "track/ClassBall.h"

#include <glm/common.hpp>

#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassBall) {
    PX_FIELD(target);
    PX_FIELD(smoothing);
    PX_FIELD(isReady);
    PX_OP(onBorn);
}

void ClassBall::startBirth(const glm::vec3& posGo) {
    // Holds fixedUpdate() off, so following does not pull against the birth tween.
    isReady = false;
    object()->setLocalScale(glm::vec3(0.0f));
    px::Tweens::move(object(), posGo, kBirthSeconds);
    px::Tweens::scale(object(), glm::vec3(1.0f), kBirthSeconds,
                      {.onComplete = {this, &ClassBall::onBorn}});
}

void ClassBall::onBorn() {
    if (getAnimLengh("ballPulse") > 0)
        playAnimate(std::string("ballPulse"));
    smoothing = kFollowSmoothing;
    isReady = true;
}

void ClassBall::fixedUpdate() {
    Super::fixedUpdate();
    if (!isReady)
        return;
    px::Object* to = followed();
    if (!to)
        return;
    // The share of the remaining gap closed in this step: 5 * 0.02 s gives 0.1, a tenth. The clamp
    // at 1 keeps a long step from overshooting the target.
    const float k = glm::clamp(smoothing * world().deltaTime(), 0.0f, 1.0f);
    object()->setPosition(glm::mix(object()->position(), to->position(), k));
}

px::Object* ClassBall::followed() {
    if (px::Object* t = target.get())
        return t;
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    ClassHeroGameAnimations* hero = manager ? manager->hero.get() : nullptr;
    return hero ? hero->posForBall.get() : nullptr;
}

/*
 * Carries a taken star from its cockroach to the wallet display and pays it in there. startFly
 * frees the star from its parent and tweens it to a first point; the completion of that tween
 * calls flyToTarget, and the completion of the second move calls arrived. The wallet is credited
 * only in arrived, which also destroys the star's object.
 */
#include "modes/ClassStarFlyToAll.h"

#include "camera/ClassEffectManager.h"
#include "core/ClassSound.h"
#include "modes/ClassAllStars.h"
#include "modes/ClassStarsManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "track/ClassTarakan.h"

PX_REGISTER(ClassStarFlyToAll) {
    PX_FIELD(isMany);
    PX_FIELD(isStartFlay);
    PX_FIELD(endPosFirstFly);
    PX_FIELD(star);
}

void ClassStarFlyToAll::startFly(ClassAllStars* target) {
    if (isStartFlay)
        return;  // a star flies once
    isStartFlay = true;
    ClassSound::InitAndPlay("starFly", 0.4f, true, false, 0);
    targetAllStars = target;
    px::Object* self = object();
    // Out of the cockroach and its pipe, which may go before the star arrives.
    ClassEffectManager* effects = ClassEffectManager::GetI();
    self->setParent(effects ? effects->object() : nullptr, true);
    self->setActive(true);
    // The star stops turning: the flight turns it to face the wallet.
    if (px::Animator* spin = self->getBehaviour<px::Animator>())
        spin->setEnabled(false);
    turnRed();
    const px::Object* first = endPosFirstFly.get();
    // Without a first point the star tweens to where it already is, so the first leg still takes
    // its 0.2 seconds and its callback still leads on.
    const glm::vec3 firstPoint = first ? first->position() : self->position();
    px::Tweens::move(
        self, firstPoint, kFirstLegSeconds,
        {.ease = px::Ease::OutCubic, .onComplete = {this, &ClassStarFlyToAll::flyToTarget}});
}

void ClassStarFlyToAll::turnRed() {
    for (px::MeshRenderer* renderer : object()->getBehavioursInChildren<px::MeshRenderer>(true))
        for (int i = 0; i < renderer->materialCount(); ++i)
            renderer->setColor(i, {1.0f, 0.0f, 0.0f, 1.0f});
}

void ClassStarFlyToAll::flyToTarget() {
    ClassAllStars* target = targetAllStars.get();
    // The display is looked up again because it may have gone during the first leg; the star is
    // then paid in without the second.
    if (!target) {
        arrived();
        return;
    }
    px::Object* self = object();
    self->setParent(target->object(), true);
    px::Tweens::rotateLocal(self, {0.0f, 0.0f, 0.0f}, kSecondLegSeconds);
    // It shrinks to the wallet's own star as it lands in it (it flies close to the camera).
    const px::Object* pic = target->pic.get();
    px::Tweens::scale(self, pic ? pic->localScale() : self->localScale(), kSecondLegSeconds,
                      {.ease = px::Ease::InCubic});
    // The star is now a child of the display, so local zero is the display's own origin. Of the
    // three parallel tweens only this one has a callback, so arrived runs once.
    px::Tweens::moveLocal(
        self, {0.0f, 0.0f, 0.0f}, kSecondLegSeconds,
        {.ease = px::Ease::InCubic, .onComplete = {this, &ClassStarFlyToAll::arrived}});
}

void ClassStarFlyToAll::arrived() {
    ClassStarsManager::GetI().addStar(1);
    if (ClassAllStars* target = targetAllStars.get())
        target->playAnim();
    ClassSound::InitAndPlay("achi2", 0.4f, true, false, 0);
    world().destroy(object());
}

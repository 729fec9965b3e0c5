#include "track/ClassBomb.h"

#include "camera/ClassEffectManager.h"
#include "core/ClassSound.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitBomb.h"
#include "track/ClassBeton.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassBomb) {
    PX_FIELD(sled);
    PX_FIELD(pointForBoom);
    PX_FIELD(isNeedSled);
    PX_OP(blast);
}

void ClassBomb::start() {
    Super::start();
    isSafe = false;
    if (px::Object* mark = sled.get())
        mark->setActive(false);
}

void ClassBomb::placeOnTrub(ClassTruba* myParentTruba) {
    Super::placeOnTrub(myParentTruba);
    isNeedSled = dynamic_cast<ClassBeton*>(myParentTruba) != nullptr;
}

void ClassBomb::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    // Several hands' reports of one grab light one fuse.
    if (isLit)
        return;
    isLit = true;
    invoke("blast", kSecondsToBlast);
    for (px::Collider* c : object()->getBehavioursInChildren<px::Collider>())
        c->setEnabled(false);
    if (hero)
        if (ClassActionHitBomb* action = hero->actionHitBomb.get())
            action->startWaitTest();
}

void ClassBomb::blast() {
    if (ClassEffectManager* fx = ClassEffectManager::GetI()) {
        px::Object* at = pointForBoom.get();
        // A copy: the scene's original goes when its particles end, and later bombs need it.
        fx->Play(fx->bombExplosionSingle.get(), at ? at->position() : object()->position(), true);
    }
    // The bomb goes at once: its sound plays from the scene, not from under it.
    ClassSound::InitAndPlay("bomb", 0.6f, true, false, 0);
    px::Object* mark = sled.get();
    ClassTruba* pipe = myTruba.get();
    if (isNeedSled && mark && pipe) {
        mark->setParent(pipe->object(), true);
        mark->setActive(true);
    }
    world().destroy(object());
}

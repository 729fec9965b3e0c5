#include "track/ClassRed.h"

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "track/LetGoOfPendingKind.h"

PX_REGISTER(ClassRed) {
    PX_FIELD(matSafe);
    PX_FIELD(render);
    PX_FIELD(isStartSafe);
    PX_FIELD(isBlack);
    PX_FIELD(removeObjIfSafeMode);
    PX_OP(stopAnimSafe);
}

void ClassRed::awake() {
    Super::awake();
    if (!render)
        render = object()->getBehaviour<px::MeshRenderer>();
}

void ClassRed::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    letGoOfPendingKind(this, hero);
}

void ClassRed::stopAnimSafe() {
    isStartSafe = true;
    isBlack = true;
    if (px::MeshRenderer* r = render.get())
        r->setMaterial(0, matSafe);
    if (px::Animator* player = object()->getBehaviour<px::Animator>())
        world().destroy(player);
    px::Tweens::kill(object());
    cancelInvoke();
}

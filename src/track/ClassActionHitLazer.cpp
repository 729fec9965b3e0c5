/*
 * Decides at the touch whether a laser kills, and acts on it when the pause ends. startAction runs
 * the concrete grab and then sets isSafeTouched and isNoBlast from the hero's state; timeForJump
 * reads both, letting a safe hero go on to the usual wait and throw and breaking any other apart.
 */
#include "track/ClassActionHitLazer.h"

#include "camera/ClassCamera.h"
#include "camera/ClassEffectManager.h"
#include "core/ClassSound.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitTarakan.h"
#include "track/ClassActionProtector.h"
#include "track/ClassLazer.h"

PX_REGISTER(ClassActionHitLazer) {
    PX_FIELD(isSafeTouched);
    PX_FIELD(isNoBlast);
}

void ClassActionHitLazer::startAction(ClassTruba* e) {
    // Set before Super, which starts the timer with this value.
    tapPause = 0.2f;
    Super::startAction(e);
    // Null when the pipe is not a ClassLazer; timeForJump then skips the laser's blast.
    lazerHited = dynamic_cast<ClassLazer*>(e);
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    ClassActionHitTarakan* tarakan = h->actionHitTarakan.get();
    ClassDiedController* died = h->diedController.get();
    // Comes first, so the shield is not used up in this case, which is also the only one that
    // holds back the blast.
    if (tarakan && tarakan->isHitTarakan) {
        isSafeTouched = true;
        isNoBlast = true;
    } else if (isProtectorOn()) {
        isSafeTouched = true;
        protectorFlashAndStop();
    } else if (died && died->isImmortal) {
        isSafeTouched = true;
        protectorFlashAndStop();
    } else {
        isSafeTouched = false;
        ClassSound::InitAndPlay("onBrown", 0.6f, true, false, 0);
        h->playAnimate(std::string("Ispug"));
        heroWillFail(ClassLazer::staticType()->name());
    }
}

// Left empty so that a laser touch does not post the concrete hit.
void ClassActionHitLazer::hit_event() {}

void ClassActionHitLazer::timeForJump() {
    ClassHeroGameAnimations* h = getHero();
    px::BoxCollider* reach = h ? h->trigger.get() : nullptr;
    // Taken before the hero is broken apart, because the explosion below still needs the place
    // where he was whole.
    const glm::vec3 at = reach ? reach->object()->position() : glm::vec3(0.0f);
    const bool hasReach = reach != nullptr;
    if (isSafeTouched) {
        Super::timeForJump();
    } else {
        if (ClassCamera* camera = ClassCamera::Camera)
            camera->startShock();
        breakHeroAtReach(0.0f);
    }
    if (!isNoBlast) {
        if (ClassLazer* laser = lazerHited.get())
            laser->blast();
        if (ClassEffectManager* fx = ClassEffectManager::GetI(); fx && hasReach)
            fx->Play(fx->plasmaExplosion.get(), at, true);
    }
    // startAction only ever sets this to true, so without the reset the next laser would not blast
    // either.
    isNoBlast = false;
}

// The hand shield takes a laser and flashes as it goes.
bool ClassActionHitLazer::isProtectorOn() const {
    const ClassHeroGameAnimations* h = hero.get();
    const ClassActionProtector* shield = h ? h->actionHitProtector.get() : nullptr;
    return shield && shield->isSelected;
}
void ClassActionHitLazer::protectorFlashAndStop() {
    ClassHeroGameAnimations* h = getHero();
    if (ClassActionProtector* shield = h ? h->actionHitProtector.get() : nullptr)
        shield->qFlashAndStop();
}

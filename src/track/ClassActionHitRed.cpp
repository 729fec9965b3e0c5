/*
 * Decides what touching a red pipe does to the hero, and carries it out when the tap pause is
 * over. startAction sorts the touch into safe, shielded or burning; redTouching moves the burn
 * count on and recolours him. timeForJump later reads that count to throw him off or kill him, or
 * leaves a safe or shielded grab to the base class. countRedTouched outlives the single grab and
 * changes only together with the body colours, through setMat.
 */
#include "track/ClassActionHitRed.h"

#include "camera/ClassCamera.h"
#include "camera/ClassEffectManager.h"
#include "core/ClassSound.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassPartHero.h"
#include "hero/ClassRukaHero.h"
#include "hero/ClassTapController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "scenario/ClassLevelPlayer.h"
#include "track/ClassActionHitTarakan.h"
#include "track/ClassActionProtector.h"
#include "track/ClassRed.h"

PX_REGISTER(ClassActionHitRed) {
    PX_FIELD(positionSmoke);
    PX_FIELD(rukaLeft);
    PX_FIELD(rukaRight);
    PX_FIELD(timeStayOnRed);
    PX_FIELD(speedToRed);
    PX_FIELD(countRedTouched);
    PX_FIELD(arrRendersToRed);
    PX_FIELD(redMat);
    PX_FIELD(pinkMat);
    PX_FIELD(normalMat);
    PX_FIELD(isSafeTouched);
    PX_FIELD(isTimeStopBeforJump);
}

void ClassActionHitRed::start() {
    // Also puts the burn count at 0, so the hero starts unburnt.
    Super::start();
    setNormalMat();
}

void ClassActionHitRed::startAction(ClassTruba* e) {
    // A second pipe touched during the pause is ignored, so one pause cannot add two burns.
    if (isTimeStopBeforJump)
        return;
    tapPause = kSafePause;
    // Null when the pipe is not a red one; the touch can then still be safe through isSafeTruba or
    // the cockroach.
    auto* red = dynamic_cast<ClassRed*>(e);
    tochedtruba = red;
    ClassHeroGameAnimations* h = getHero();
    ClassActionHitTarakan* tarakan = h ? h->actionHitTarakan.get() : nullptr;
    isSafeTouched =
        (e && e->isSafeTruba) || (tarakan && tarakan->isHitTarakan) || (red && red->isBlack);
    // The pause is settled before the base grab begins: 0.2 seconds for a safe touch, 0.5 for a
    // dangerous one.
    if (!isSafeTouched)
        tapPause = kBurnPause;
    Super::startAction(e);
    isTimeStopBeforJump = true;
    if (isSafeTouched)
        return;
    if (ClassEffectManager* fx = ClassEffectManager::GetI())
        if (px::Object* at = positionSmoke.get())
            fx->Play(fx->smoke.get(), at->position(), true);
    ClassSound::InitAndPlay("shipenie", 0.6f, true, false, 0);
    // A touch taken by the shield skips redTouching, so it leaves the burn count alone and brings
    // him no nearer to death.
    if (isProtectorOn())
        protectorTouchRed();
    else
        redTouching();
}

// These two empty overrides keep the base class's own hit handling and touch sound out of the red
// grab.
void ClassActionHitRed::hit_event() {}
void ClassActionHitRed::playTouchSound() {}

void ClassActionHitRed::redTouching() {
    setSparks(true);
    // From 0 the hero turns pink with the count at 1. From 1 or 2 he turns red with the count at
    // 2, which timeForJump takes as deadly.
    if (countRedTouched <= 0)
        setMat(pinkMat, 1);
    else
        setMat(redMat, 2);
    if (ClassRed* pipe = tochedtruba.get())
        pipe->startToSafe();
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->heroRed();
}

void ClassActionHitRed::timeForJump() {
    // The shield is asked again at this moment, while isSafeTouched was fixed when the grab began.
    if (isProtectorOn() || isSafeTouched) {
        Super::timeForJump();
    } else {
        setSparks(false);
        // The count already includes this touch: the first burn arrives here as 1 and throws him
        // off, the next as 2 and kills him.
        if (countRedTouched < 2)
            throwOff();
        else
            blast();
    }
    // Cleared last on each path; until then startAction turns new grabs away.
    isTimeStopBeforJump = false;
}

// The first burn: the hero lets go on his own, without waiting for the finger.
void ClassActionHitRed::throwOff() {
    ClassSound::InitAndPlay("zw2", 0.6f, true, false, 0);
    stopActionAndContinue();
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    if (isLevelSideways()) {
        h->playAnimate(std::string("JumpHends"));
        ClassSound::InitAndPlay("shot", 0.1f, true, false, 0);
        addImpuls(kSideThrowForce);
    } else {
        h->playAnimate(std::string("OpenHands"));
    }
    // The tap control is told that the hands opened, since the finger may still be down and would
    // not report it.
    if (ClassTapController* tap = h->tapController.get())
        tap->openHandsHappened();
    if (ClassRed* pipe = tochedtruba.get())
        pipe->heroLeave();
}

void ClassActionHitRed::blast() {
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->startShock();
    ClassSound::InitAndPlay("udushenieKor", 0.4f, true, false, 0);
    if (ClassEffectManager* fx = ClassEffectManager::GetI())
        if (px::Object* at = positionSmoke.get())
            fx->Play(fx->bombExplosionSingle.get(), at->position(), true);
    ClassRed* pipe = tochedtruba.get();
    // The pipe may have gone during the pause, so its class name has a fixed fallback for the
    // cause of death.
    heroWillFail(pipe ? pipe->className() : std::string("ClassRed"));
    breakHeroAtReach(0.0f);
    isActionStarted = false;
    if (pipe)
        pipe->startToSafe();
}

// Puts him straight into the last stage without a pipe; the next burning touch then kills him.
void ClassActionHitRed::createRed() {
    setMat(redMat, 2);
}

void ClassActionHitRed::setNormalMat() {
    setMat(normalMat, 0);
}

// Colour and count are set together so that the look matches the danger. A part's renderer is
// sought on its own object first, then among its children, and indChangeMat picks which material
// slot is replaced. Parts without a renderer are skipped.
void ClassActionHitRed::setMat(const px::Material& m, int count) {
    countRedTouched = count;
    for (const px::Handle<ClassPartHero>& handle : arrRendersToRed) {
        ClassPartHero* part = handle.get();
        if (!part)
            continue;
        auto* renderer = part->object()->getBehaviour<px::MeshRenderer>();
        if (!renderer)
            renderer = part->object()->getBehaviourInChildren<px::MeshRenderer>();
        if (renderer)
            renderer->setMaterial(part->indChangeMat, m);
    }
}

void ClassActionHitRed::setSparks(bool on) {
    for (ClassRukaHero* arm : {rukaLeft.get(), rukaRight.get()})
        if (arm)
            arm->setSparksEffectFromRed(on);
}

// The hand shield takes a red touch.
bool ClassActionHitRed::isProtectorOn() const {
    const ClassHeroGameAnimations* h = hero.get();
    const ClassActionProtector* shield = h ? h->actionHitProtector.get() : nullptr;
    return shield && shield->isSelected;
}
void ClassActionHitRed::protectorTouchRed() {
    ClassHeroGameAnimations* h = getHero();
    if (ClassActionProtector* shield = h ? h->actionHitProtector.get() : nullptr)
        shield->touchRed();
}

// A sideways level throws the hero on along its climb.
bool ClassActionHitRed::isLevelSideways() const {
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    ClassLevelPlayer* player = manager ? manager->currentPlayer.get() : nullptr;
    return player && player->isModeMoveHorizontal();
}

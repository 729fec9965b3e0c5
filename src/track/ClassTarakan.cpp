/*
 * Moves a cockroach up and down its pipe in fixed steps and kills it at the hero's touch.
 * calculateLimitsOnStart finds the free stretch between neighbouring items; after that fixedUpdate
 * alternates between walkStep and standStep, which share timeAction as their countdown. isStatic
 * stops the walking, either because the pipe does not suit it or, when heroStopOnMyTruba sets it,
 * until the hero lets go or dies. setStaticOrDynamic is called before calculateLimitsOnStart,
 * because the latter starts the walk unless isStatic is already set.
 */
#include "track/ClassTarakan.h"

#include <algorithm>

#include "camera/ClassEffectManager.h"
#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassStarFlyToAll.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitTarakan.h"
#include "track/ClassBeton.h"
#include "track/ClassRed.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassTarakan) {
    PX_FIELD(moveDownLimitY);
    PX_FIELD(moveUpLimitY);
    PX_FIELD(speedGo);
    PX_FIELD(isStartGo);
    PX_FIELD(isRndCours);
    PX_FIELD(isDied);
    PX_FIELD(isCalculateLimitsOnStart);
    PX_FIELD(coursGo);
    PX_FIELD(timeAction);
    PX_FIELD(isStatic);
    PX_FIELD(isStopWithPause);
    PX_FIELD(isSolution);
    PX_FIELD(telo);
    PX_FIELD(teloDie);
    PX_FIELD(starFly);
    PX_FIELD(number);
    PX_FIELD(objectHideOnTake);
    PX_FIELD(isNumberActivated);
    PX_FIELD(indexNumber);
}

namespace {
constexpr int kMinWalkSteps = 30;
constexpr int kMaxWalkSteps = 150;  // exclusive
constexpr int kMinPauseSteps = 20;
constexpr int kMaxPauseSteps = 50;  // exclusive
constexpr int kShortPauseSteps = 2;
}  // namespace

void ClassTarakan::start() {
    Super::start();
    // Standing beside a cockroach is safe: only its touch counts, and that kills it.
    isSafe = true;
    soundTakeSingl = ClassSound::GetSoundObject("blast", nullptr, true);
    soundShip = ClassSound::GetSoundObject("ship", nullptr, true);
    if (starFly)
        starFly->star = this;
    // A tower sets up its cockroaches when it is built; one placed by hand outside a tower does
    // it itself.
    if (!isCalculateLimitsOnStart && !object()->getBehaviourInParent<ClassCreatorTrubsRnd>()) {
        // With both flags false, the kind of pipe does not matter here; only a missing pipe or one
        // of too small a scale makes it static.
        setStaticOrDynamic(false, false);
        calculateLimitsOnStart();
    }
    playCrawl(isStartGo);
}

void ClassTarakan::setStaticOrDynamic(bool isTarakanStaticOnRed, bool isTarakanStaticOnBeton) {
    if (!myTruba && object()->parent())
        myTruba = ClassTruba::kindOf(*object()->parent());
    if (isStatic)
        return;
    ClassTruba* truba = myTruba.get();
    if (!truba) {
        isStatic = true;  // off a pipe there is nothing to walk on
        return;
    }
    const bool onRed = truba->type()->isA(ClassRed::staticType());
    const bool onBeton = truba->type()->isA(ClassBeton::staticType());
    if ((onRed && isTarakanStaticOnRed) || (onBeton && isTarakanStaticOnBeton) ||
        truba->scaleYtruba < kMinScaleToWalk)
        isStatic = true;
}

void ClassTarakan::calculateLimitsOnStart() {
    ClassTruba* truba = object()->parent() ? ClassTruba::kindOf(*object()->parent()) : nullptr;
    if (!truba) {
        isStatic = true;
        isCalculateLimitsOnStart = true;
        return;
    }
    const float pipeScale = truba->object()->localScale().y;
    // Local Y is measured in the pipe's own scale, so the division keeps the pace along the pipe
    // the same for long and short ones: 0.02 on a pipe of scale 2 becomes 0.01. A second call
    // would divide again.
    if (pipeScale > 0.0f)
        speedGo /= pipeScale;
    const float myY = object()->localPosition().y;
    // The search begins with the whole stretch from -0.5 to 0.5 in the pipe's local Y. Each
    // neighbour above can lower the top to its yDownUp.x, and each one below, or level with it,
    // can raise the bottom to its yDownUp.y.
    float bottom = -0.5f;
    float top = 0.5f;
    for (ClassFishka* other : truba->object()->getBehavioursInChildren<ClassFishka>(true)) {
        // Items nested deeper are skipped, since their local positions are relative to another
        // parent.
        if (other == this || other->object()->parent() != truba->object())
            continue;
        if (myY < other->object()->localPosition().y)
            top = std::min(top, other->yDownUp.x);
        else
            bottom = std::max(bottom, other->yDownUp.y);
    }
    // The limits are for the cockroach's centre, so half its length with the margin is kept free
    // at both ends. With h at 0.1 on an empty pipe the centre walks from -0.4 to 0.4.
    const float h = object()->localScale().y * kLengthMargin * 0.5f;
    moveDownLimitY = bottom + h;
    moveUpLimitY = top - h;
    // Being static also keeps such limits away from walkStep, where std::clamp needs the lower one
    // not to exceed the upper.
    if (moveUpLimitY - moveDownLimitY < kMinWalkRange)
        isStatic = true;
    isCalculateLimitsOnStart = true;
    if (!isStatic && !isDied)
        startWalk();
}

void ClassTarakan::startWalk() {
    isStartGo = true;
    timeAction = px::Random::gameplay().range(kMinWalkSteps, kMaxWalkSteps);
    playCrawl(true);
}

void ClassTarakan::stopWalk() {
    isStartGo = false;
    timeAction = isStopWithPause ? px::Random::gameplay().range(kMinPauseSteps, kMaxPauseSteps)
                                 : kShortPauseSteps;
    playCrawl(false);
}

void ClassTarakan::fixedUpdate() {
    if (isStatic || isDied || !isCalculateLimitsOnStart)
        return;
    if (isStartGo)
        walkStep();
    else
        standStep();
}

void ClassTarakan::walkStep() {
    glm::vec3 p = object()->localPosition();
    p.y = std::clamp(p.y + speedGo * float(coursGo), moveDownLimitY, moveUpLimitY);
    object()->setLocalPosition(p);
    // The clamp puts it exactly on the limit, so the comparison catches it there; the course turns
    // at once, and the next walk leads away from the end.
    if (p.y <= moveDownLimitY || p.y >= moveUpLimitY) {
        coursGo = p.y >= moveUpLimitY ? -1 : 1;
        stopWalk();
        return;
    }
    // The count has to fall below zero, so a timeAction of 30 gives 31 walking steps unless a
    // limit ends the walk sooner.
    if (--timeAction < 0)
        stopWalk();
}

void ClassTarakan::standStep() {
    if (--timeAction < 0)
        startWalk();
}

// The legs run while it walks and hold still while it stands; a dead one has no player left.
void ClassTarakan::playCrawl(bool isCrawling) {
    px::Animator* animator = object()->getBehaviour<px::Animator>();
    if (!animator)
        return;
    // A pause only sets the speed to zero and leaves the state at crawl, so a new walk goes on
    // from where the legs stopped instead of restarting.
    if (isCrawling && animator->hasState("crawl") && animator->currentState() != "crawl")
        animator->play("crawl");
    animator->setSpeed(isCrawling ? 1.0f : 0.0f);
}

void ClassTarakan::heroStopOnMyTruba(ClassHeroGameAnimations*) {
    // One that is already static must not subscribe, or heroLetGo would set it walking once the
    // hero is gone.
    if (isStatic || isDied)
        return;
    isStatic = true;
    stopWalk();
    waitHeroLetsGo(true);
}

void ClassTarakan::waitHeroLetsGo(bool isWaiting) {
    NotificationCenter* bus = NotificationCenter::GetI();
    // isWaitingHero_ keeps adding and removing in pairs, so a repeated call, such as the one from
    // onDestroy, changes nothing.
    if (!bus || isWaiting == isWaitingHero_)
        return;
    isWaitingHero_ = isWaiting;
    if (isWaiting) {
        bus->addCallback(ClassEventsName::HERO_HANDS_UP, this, &ClassTarakan::HERO_HANDS_UP);
        bus->addCallback(ClassEventsName::HERO_DIED, this, &ClassTarakan::HERO_DIED);
    } else {
        bus->removeCallback(ClassEventsName::HERO_HANDS_UP, this, &ClassTarakan::HERO_HANDS_UP);
        bus->removeCallback(ClassEventsName::HERO_DIED, this, &ClassTarakan::HERO_DIED);
    }
}

void ClassTarakan::HERO_HANDS_UP(px::Behaviour*) {
    heroLetGo();
}

void ClassTarakan::HERO_DIED(px::Behaviour*) {
    heroLetGo();
}

void ClassTarakan::heroLetGo() {
    // The waiting ends even for one that died meanwhile; only a living one walks again.
    waitHeroLetsGo(false);
    if (isDied)
        return;
    isStatic = false;
    startWalk();
}

void ClassTarakan::heroTouched(ClassHeroGameAnimations* hero, px::Object*) {
    // The hero's action starts at every touch, even of a dead cockroach. The smoke, the sounds and
    // TARAKAN_HIT come once, as setDie sets isDied.
    if (hero)
        if (ClassActionHitTarakan* action = hero->actionHitTarakan.get())
            action->startAction(this);
    if (isDied)
        return;
    if (ClassEffectManager* effects = ClassEffectManager::GetI()) {
        px::Object* body = telo ? telo.get() : object();
        effects->Play(effects->smokeYelow.get(), body->position(), true);
    }
    if (ClassSound* blast = soundTakeSingl.get())
        blast->play(0.6f, false, false, 0);
    if (ClassSound* ship = soundShip.get())
        ship->play(0.2f, false, false, 0);
    // isMany is set before TARAKAN_HIT goes out with this star as its sender, so a listener that
    // reads it finds the value in place.
    if (ClassStarFlyToAll* star = starFly.get())
        star->isMany = isNumberActivated;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::TARAKAN_HIT, starFly.get());
    setDie();
}

void ClassTarakan::setActiveNumber() {
    isNumberActivated = true;
    if (px::Object* sign = number.get())
        sign->setActive(true);
}

void ClassTarakan::setDie() {
    if (px::Animator* animator = object()->getBehaviour<px::Animator>())
        world().destroy(animator);
    // Either flag stops fixedUpdate, but only isDied keeps heroLetGo from waking it again.
    isStatic = true;
    isDied = true;
    isStartGo = false;
    if (px::Object* dead = teloDie.get())
        dead->setActive(true);
    if (px::Object* alive = telo.get())
        alive->setActive(false);
    if (px::Object* hide = objectHideOnTake.get())
        hide->setActive(false);
}

void ClassTarakan::onDestroy() {
    // The bus must not keep callbacks into a destroyed cockroach if it goes while the hero still
    // holds the pipe.
    waitHeroLetsGo(false);
    Super::onDestroy();
}

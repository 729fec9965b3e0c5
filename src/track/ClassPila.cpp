/*
 * Runs a saw back and forth along its pipe and holds it still while it cuts closed hands. start
 * works out the limits in the pipe's local units and picks a random place and direction;
 * fixedUpdate then moves the saw until onTriggerStay sets isTriggered. When the hero leaves,
 * triggerHeroExit clears that flag and the next fixedUpdate ends the sparks and cutting sound. All
 * saws share countActivePila, which tells onDisable when the last shown one has gone.
 */
#include "track/ClassPila.h"

#include <glm/gtc/quaternion.hpp>

#include "core/ClassSound.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "track/ClassActionHitPila.h"
#include "track/ClassTruba.h"

int ClassPila::countActivePila = 0;

PX_REGISTER(ClassPila) {
    PX_FIELD(upY);
    PX_FIELD(downY);
    PX_FIELD(speed);
    PX_FIELD(speedRotate);
    PX_FIELD(lengPilahtWay);
    PX_FIELD(cours);
    PX_FIELD(iskryUp);
    PX_FIELD(iskryDown);
    PX_FIELD(lezvie);
    PX_FIELD(isDontMove);
}

void ClassPila::awake() {
    Super::awake();
    soundStandart = ClassSound::GetSoundObject("pilaStandart", nullptr, true);
    if (ClassSound* s = soundStandart.get()) {
        // Started and paused at once, so that later setContinue calls have a playing sound to
        // resume.
        s->play(0.4f, false, true, 0);
        s->setPause();
    }
    soundCuting = ClassSound::GetSoundObject("pilaAction", nullptr, true);
}

void ClassPila::placeOnTrub(ClassTruba* myParentTruba) {
    Super::placeOnTrub(myParentTruba);
    // A longer pipe gets a faster saw: scaleYtruba 10 gives speed 5. This replaces any speed set
    // before.
    if (myParentTruba)
        speed = myParentTruba->scaleYtruba * 0.5f;
}

// The result is used as a divisor, so a zero or negative scale is replaced by 1. The pipe comes
// first, then the parent.
float ClassPila::pipeScaleY() const {
    const ClassTruba* pipe = myTruba.get();
    float s = pipe                 ? pipe->object()->localScale().y
              : object()->parent() ? object()->parent()->localScale().y
                                   : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

void ClassPila::start() {
    Super::start();
    isSafe = false;
    ClassTruba* pipe = myTruba.get();
    if (pipe)
        layGroove(*pipe);
    const float pipeY = pipeScaleY();
    // The saw's half-way limits are drawn in by r so that its edge stays on the groove. With
    // lengPilahtWay 1, realScale 0.2 and a pipe scale of 2, r is 0.1 and the limits are -0.4 and
    // 0.4. A realScale of 0 means the object's own Y scale is used.
    const float r = (realScale > 0 ? realScale : object()->localScale().y) / pipeY;
    upY = lengPilahtWay * 0.5f - r;
    downY = r - lengPilahtWay * 0.5f;
    const float s = speed / 100.0f / pipeY;
    px::Random& random = px::Random::gameplay();
    glm::vec3 p = object()->localPosition();
    // The start is kept one step inside both limits, so the first move fits in either direction.
    // At speed 5 on a pipe of scale 2 the step is 0.025. If the way is too short for that, the saw
    // starts at 0.
    p.y = downY + s <= upY - s ? random.range(downY + s, upY - s) : 0.0f;
    object()->setLocalPosition(p);
    if (random.value() < 0.5f)
        cours = -1;
    setSparks(false);
}

// The groove the saw runs in: its child "polosa", laid along the pipe over the saw's way.
void ClassPila::layGroove(ClassTruba& pipe) {
    px::Object* groove = object()->findChild("polosa");
    if (!groove)
        return;
    // Under the pipe the groove no longer travels with the saw, and its length is measured in the
    // same pipe units as the saw's way.
    groove->setParent(pipe.object(), true);
    groove->setLocalScale({groove->localScale().x, lengPilahtWay, 0.08f});
    groove->setPosition(pipe.object()->position());
}

void ClassPila::fixedUpdate() {
    Super::fixedUpdate();
    if (px::Object* blade = lezvie.get())
        blade->setLocalRotation(blade->localRotation() *
                                glm::angleAxis(glm::radians(speedRotate), glm::vec3(0, 0, 1)));
    // The blade has already turned above, so it keeps spinning while the saw is caught.
    if (isTriggered)
        return;
    // Reached with sparks still on only after triggerHeroExit cleared isTriggered; the cutting
    // effects end here, not in the exit itself.
    if (isPaingIskry)
        stopAction();
    const float stepY = speed / 100.0f * float(cours) / pipeScaleY();
    glm::vec3 p = object()->localPosition();
    const float next = p.y + stepY;
    // On a turn the saw only changes direction and stays put for that step, so its position never
    // passes a limit here.
    if (next > upY || next < downY) {
        cours = -cours;
        return;
    }
    if (!isDontMove) {
        p.y = next;
        object()->setLocalPosition(p);
    }
}

void ClassPila::onTriggerStay(px::Collider& other) {
    Super::onTriggerStay(other);
    auto* h = other.object()->getBehaviourInParent<ClassHeroGameAnimations>();
    if (!h)
        return;
    ClassTapController* tap = h->tapController.get();
    if (!tap || !tap->isHandsClose)
        return;
    hero = h;
    ClassActionHitPila* action = h->actionHitPila.get();
    // The enter call is made once per catch, while the stay call follows on every event, the first
    // included.
    if (!isTriggered) {
        isTriggered = true;
        setAction();
        if (action)
            action->handsEnterInPila(this);
    }
    if (action)
        action->handsStayInPila(this);
}

void ClassPila::setAction() {
    if (ClassSound* s = soundCuting.get())
        s->play(0.3f, false, true, 0);
    setSparks(true);
    isPaingIskry = true;
}

void ClassPila::stopAction() {
    if (ClassSound* s = soundCuting.get())
        s->stop();
    isPaingIskry = false;
    isTriggered = false;
    setSparks(false);
}

void ClassPila::triggerHeroExit(ClassHeroGameAnimations* h) {
    Super::triggerHeroExit(h);
    if (!isTriggered)
        return;
    isTriggered = false;
    if (h)
        if (ClassActionHitPila* action = h->actionHitPila.get())
            action->handsExitFromPila();
}

void ClassPila::setSparks(bool on) {
    for (px::ParticleSystem* sparks : {iskryUp.get(), iskryDown.get()})
        if (sparks) {
            if (on)
                sparks->play();
            else
                sparks->stop();
        }
}

// The idle saw sound plays while any saw is shown.
void ClassPila::onEnable() {
    Super::onEnable();
    // isCounted_ pairs each increment with one decrement, so a repeated enable or disable can't
    // skew the shared count.
    if (isCounted_)
        return;
    isCounted_ = true;
    ++countActivePila;
    if (isAllowDefouldSounds)
        if (ClassSound* s = soundStandart.get())
            s->setContinue();
}

void ClassPila::onDisable() {
    if (isCounted_) {
        isCounted_ = false;
        if (--countActivePila <= 0) {
            countActivePila = 0;
            if (ClassSound* s = soundStandart.get())
                s->setPause();
        }
    }
    // Also clears isTriggered, so a saw hidden in mid-cut moves again when it is next shown.
    if (isPaingIskry)
        stopAction();
    Super::onDisable();
}

void ClassPila::playDefouldSound() {
    if (ClassSound* s = soundStandart.get())
        s->setContinue();
}

void ClassPila::stopDefouldSound() {
    if (ClassSound* s = soundStandart.get())
        s->setPause();
}

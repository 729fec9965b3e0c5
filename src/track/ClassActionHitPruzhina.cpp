/*
 * Launches the hero from a spring and watches the flight until it ends. jump applies the impulse,
 * slows the camera and starts the flight routine, which checks the hero's height once per fixed
 * step. endFlight is the shared way out: it makes the collider solid, puts the camera's duration
 * back and frees the action for the next grab. A new grab during a flight goes through it as well.
 */
#include "track/ClassActionHitPruzhina.h"

#include <limits>

#include "camera/ClassCamera.h"
#include "core/ClassSound.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassActionHitPruzhina) {
    PX_FIELD(heroCollider);
    PX_FIELD(isFlyingUp);
}

void ClassActionHitPruzhina::startAction(ClassTruba* e) {
    // A grab in the middle of a flight ends it, as the finger going down would.
    if (isFlyingUp)
        endFlight();
    tapPause = kHoldSeconds;
    Super::startAction(e);
}

void ClassActionHitPruzhina::hit_event() {}

// The column's current track; a scene without a column takes the track that holds the spring.
ClassCreatorTrubsRnd* ClassActionHitPruzhina::currentTrack() const {
    if (ClassComplexManager* column = ClassComplexManager::ComplexManager)
        if (ClassCreatorTrubsRnd* track = column->currentTrack.get())
            return track;
    // The spring can be gone by now, so the result may be null and callers need a fallback, such
    // as the default force in jump.
    ClassTruba* spring = hitObject.get();
    return spring ? spring->object()->getBehaviourInParent<ClassCreatorTrubsRnd>() : nullptr;
}

void ClassActionHitPruzhina::jump() {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    // A hero whose death is already decided is not launched.
    if (ClassDiedController* died = h->diedController.get(); died && died->isWillDie)
        return;
    isFlyingUp = true;
    ClassSound::InitAndPlay("shot", 0.2f, true, false, 0);
    ClassSound::InitAndPlay("shoot2", 1.0f, true, false, 0);
    h->playAnimate(std::string("JumpPruzhina"));
    if (ClassTapController* tap = h->tapController.get())
        tap->openHandsHappened();
    ClassCreatorTrubsRnd* track = currentTrack();
    addImpuls(track ? track->forcePruzhina : ClassCreatorTrubsRnd::kDefaultForcePruzhina);
    ClassCamera* camera = ClassCamera::Camera;
    // Read before the slow value of 8 is written below, since endFlight restores this one.
    cameraDurationBefore_ = camera ? camera->durationMove : 0.0f;
    startRoutine(flight());
    if (camera)
        camera->durationMove = kFlightCameraDuration;
    saveSafePosition();
}

px::Routine ClassActionHitPruzhina::flight() {
    ClassCreatorTrubsRnd* track = currentTrack();
    // Without a track the roof stays out of reach, and the collider is then made solid only by
    // endFlight.
    float roofY = std::numeric_limits<float>::max();
    if (track) {
        px::Object* container = track->TRUBA.get();
        // The roof is worked out in the container's space and turned into world height to match
        // the hero's position. With higestYPos at 200 and a container merely raised by 100, it is
        // 200 - 15 + 100 = 285.
        const glm::vec3 top{0.0f, track->higestYPos - kBelowRoof, 0.0f};
        roofY = container ? container->transformPoint(top).y : top.y;
    }
    lastPosY = std::numeric_limits<float>::lowest();
    bool madeSolid = false;
    int steps = 0;
    for (;;) {
        ClassHeroGameAnimations* h = getHero();
        ClassTapController* tap = h ? h->tapController.get() : nullptr;
        if (!h || (tap && tap->isMouseDown))
            break;
        const float y = h->object()->position().y;
        // Past the roof the collider turns solid while he is still rising; madeSolid keeps this to
        // one call.
        if (!madeSolid && y > roofY) {
            if (px::Collider* c = heroCollider.get())
                c->setTrigger(false);
            madeSolid = true;
        }
        // Only a real drop ends the flight; an equal height does not. Heights of 12.0, 12.4 and
        // 12.3 end it on the third pass.
        if (y < lastPosY)
            break;
        lastPosY = y;
        // Equality makes the pose start once, on the 18th pass; a shorter flight never shows it.
        if (++steps == kStepsToSuperMen)
            h->playAnimate(std::string("SuperMen"));
        co_await px::nextFixedStep();
    }
    ClassHeroGameAnimations* h = getHero();
    ClassTapController* tap = h ? h->tapController.get() : nullptr;
    // The closing animation belongs to a flight that ended by falling. When the finger is down,
    // the new tap decides the pose.
    if (h && !(tap && tap->isMouseDown))
        h->playAnimate(std::string("SuperMenOver"));
    endFlight();
}

void ClassActionHitPruzhina::endFlight() {
    if (px::Collider* c = heroCollider.get())
        c->setTrigger(false);
    isFlyingUp = false;
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->durationMove = cameraDurationBefore_;
    isActionStarted = false;
}

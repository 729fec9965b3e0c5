/*
 * Carries a hero from the decision that he dies to his removal. A break comes directly or at the
 * end of a collapse that first lets the whole body fall, and both ways meet in breakAllHero, where
 * isBreaked lets just the first call through. The parts are made ready at once, but the explosion,
 * the final notice and the hero's removal wait one fixed step in finishBreak. The hero manager,
 * when there is one, posts the events.
 */
#include "hero/ClassDiedController.h"

#include "camera/ClassCamera.h"
#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassPartHero.h"
#include "hero/ClassPositionController.h"
#include "hero/HeroDeathCause.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassDiedController) {
    PX_FIELD(isWillDie);
    PX_FIELD(isBreaked);
    PX_FIELD(isImmortal);
}

namespace {
// The run report counts the deaths that became final.
[[maybe_unused]] const bool gReportSection = [] {
    px::Report::addSection("deaths", [](px::ReportValue& report) {
        const auto& counts = NotificationCenter::GetI()->postCounts();
        // A run without deaths has no entry and reports 0. A replay asked for from the pause
        // counts too, since it also posts HERO_DIED.
        auto it = counts.find(ClassEventsName::HERO_DIED);
        report["deaths"]["count"] = it == counts.end() ? uint64_t(0) : it->second;
    });
    return true;
}();

// Finds or makes the root that holds the broken parts, so they stay in the world when the hero
// object goes.
px::Object* shardsRoot(px::World& world) {
    px::Object* shards = world.findRoot("heroOsk");
    return shards ? shards : world.createObject("heroOsk");
}
}  // namespace

void ClassDiedController::start() {
    Super::start();
    soundUpal = ClassSound::GetSoundObject("upal", nullptr, true);
}

// The flag is set before the manager is told, so whoever hears of the coming death already finds
// isWillDie true. Without a manager the flag is all that changes.
void ClassDiedController::willFail() {
    isWillDie = true;
    managerHeroWillDied();
}

// isBreaked stays false during the fall, so another cause may still break him in the air; the
// break at the end of the routine then returns at its guard. HERO_WILL_DIED is not posted from
// here.
void ClassDiedController::breakHeroDown() {
    if (isBreaked)
        return;
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    // The reach stops touching things, but its object still gives the centre of the later
    // explosion.
    if (px::BoxCollider* reach = h->trigger.get())
        reach->setEnabled(false);
    ClassCreatorTrubsRnd* track = currentTrack();
    // No track counts as angle 0, so he is pushed.
    int angle = track ? track->globalAngel : 0;

    removeAnimationPlayer();  // the pose goes limp
    if (track)
        h->object()->setParent(track->object(), true);
    stopFallOutWatch();
    cameraStopSmoothly();

    // Both the frozen axes and the kinematic state have to go, or the body could not fall and turn
    // under the forces that follow.
    if (px::Rigidbody* body = h->body.get()) {
        body->setConstraints(px::Freeze::None);
        body->setKinematic(false);
    }
    // On a tower leaning to the left side he only drops; elsewhere he is pushed off it.
    bool isNeedPush = angle != -135 && angle != -90 && angle != -45;
    if (isNeedPush)
        if (px::Collider* main = h->mainCollider.get())
            main->object()->setLayer(kCollapseLayer);
    isWillDie = true;
    startRoutine(pushAndBreak(isNeedPush));
}

// Counts fixed steps, not time: one before the push and 59 after it, so the break comes 60 steps
// after the collapse began. Without a push the waits are the same.
px::Routine ClassDiedController::pushAndBreak(bool isNeedPush) {
    for (int i = 0; i < kStepsBeforePush; ++i)
        co_await px::nextFixedStep();
    if (isNeedPush)
        if (ClassHeroGameAnimations* h = getHero())
            if (px::Rigidbody* body = h->body.get()) {
                // Pushing at the head, away from the body's centre, makes him tip over; the
                // relative force then drives him along his own forward axis. Without a head the
                // first push acts at his position.
                px::Object* head = h->golova.get();
                glm::vec3 at = head ? head->position() : h->object()->position();
                body->addForceAtPosition({0.0f, 0.0f, kHeadPush}, at, px::ForceMode::Force);
                body->addRelativeForce({0.0f, 0.0f, kForwardPush}, px::ForceMode::Force);
            }
    for (int i = 0; i < kStepsPushToBreak; ++i)
        co_await px::nextFixedStep();
    // The reach is read now, after the fall, so the explosion is centred where he ended up.
    breakAllHero(reachPosition(), 0.0f);
}

void ClassDiedController::breakAllHero(const glm::vec3& posExplosion, float) {
    if (isBreaked)
        return;
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    removeAnimationPlayer();
    isWillDie = true;
    // Set before the routine starts, so a second call during the one-step wait cannot break him
    // twice.
    isBreaked = true;
    stopFallOutWatch();
    if (ClassSound* s = soundUpal.get())
        s->play(0.6f, false, false, 0);

    h->activatingColliders(true, object()->name());
    std::vector<px::Handle<px::Object>> parts;
    for (ClassPartHero* part : h->object()->getBehavioursInChildren<ClassPartHero>()) {
        px::Object* o = part->object();
        auto* body = o->getBehaviour<px::Rigidbody>();
        // A part without a body gets one here, because the explosion in finishBreak pushes bodies
        // alone.
        if (!body)
            body = o->addBehaviour<px::Rigidbody>();
        body->setEnabled(true);
        part->isTestDisnance = true;
        // Handles are kept, not bare pointers, because a part may be destroyed during the step
        // before finishBreak uses it.
        parts.push_back(o);
    }
    shardsRoot(world());
    startRoutine(finishBreak(posExplosion, std::move(parts)));
}

// Both parameters are taken by value: the routine outlives the call that started it, and a
// reference to the caller's position would dangle after the first wait.
px::Routine ClassDiedController::finishBreak(glm::vec3 posExplosion,
                                             std::vector<px::Handle<px::Object>> parts) {
    co_await px::nextFixedStep();
    px::Object* shards = shardsRoot(world());
    for (const px::Handle<px::Object>& handle : parts) {
        px::Object* part = handle.get();
        if (!part)
            continue;
        // Each part leaves the hero with its world pose kept before he is destroyed below, and is
        // pushed from the place where it was.
        part->setParent(shards, true);
        if (auto* body = part->getBehaviour<px::Rigidbody>())
            body->addExplosionForce(kExplosionForce, posExplosion, kExplosionRadius,
                                    kExplosionUpwards, px::ForceMode::Force);
    }
    // The final notice goes out before the hero is destroyed. His removal comes last because this
    // controller normally sits on him or under him.
    managerHeroDied();
    if (ClassHeroGameAnimations* h = getHero())
        world().destroy(h->object());
}

// It can run twice for one death, at the collapse and at the break, so a missing player is normal
// here.
void ClassDiedController::removeAnimationPlayer() {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    // Whatever still holds the player (the hero's own handle, a clip's pending events) reads
    // it as gone from now on.
    if (px::Animator* player = h->object()->getBehaviour<px::Animator>())
        world().destroy(player);
    h->isAnimPlaying = false;
}

void ClassDiedController::stopFallOutWatch() {
    if (ClassHeroGameAnimations* h = getHero())
        if (ClassPositionController* watch = h->positionController.get())
            watch->stopControl();
}

// Falls back from the reach to the hero and then to this object, so there is a position even with
// no hero.
glm::vec3 ClassDiedController::reachPosition() {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return object()->position();
    px::BoxCollider* reach = h->trigger.get();
    return reach ? reach->object()->position() : h->object()->position();
}

void ClassDiedController::managerHeroWillDied() {
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->heroWillDied();
}

void ClassDiedController::managerHeroDied() {
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->heroDied(0.0f, 0);
}

// The game camera coasts to a stop instead of following a hero who is going.
void ClassDiedController::cameraStopSmoothly() {
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->stopSmoothly();
}

// The track being played, which the collapsing hero becomes part of.
ClassCreatorTrubsRnd* ClassDiedController::currentTrack() {
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    ClassComplexManager* complex = manager ? manager->complexManager.get() : nullptr;
    return complex ? complex->currentTrack.get() : nullptr;
}

// The cause is recorded first, so it is already known when HERO_WILL_DIED goes out.
void ClassDiedController::willFailOf(const std::string& cause) {
    HeroDeathCause::record(cause);
    willFail();
}

void ClassDiedController::breakAllHeroAtReach(float addImp) {
    ClassHeroGameAnimations* h = getHero();
    px::BoxCollider* reach = h ? h->trigger.get() : nullptr;
    px::Object* at = reach ? reach->object() : h ? h->object() : object();
    breakAllHero(at->position(), addImp);
}

/*
 * Connects the hero's clips to the code that reacts to them. Clips call the registered operations
 * by name; most of these only end the clip through stopAnimate(), which lets the idle countdown of
 * the base class run again. Closed hands are handed on to the tap controller instead, and the end
 * of the bow clip also posts HERO_MADE_POKLON. The rest serves other code: the parent he started
 * under, camera points among his children, and a "hero" section in the run report.
 */
#include "hero/ClassHeroGameAnimations.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassHeroGameAnimations) {
    PX_FIELD(posCamLookToRoof);
    PX_FIELD(arrCamsRacurs);
    PX_FIELD(startPosForMoveDown);
    PX_FIELD(posForBarell);
    PX_FIELD(posForBall);
    PX_FIELD(golova);
    PX_FIELD(effectTouch);
    PX_OP(onAnimHeroRed);
    PX_OP(onAnimStopHeroRed);
    PX_OP(onAnimStopHeadUp);
    PX_OP(onAnimStopHeadWarmUp);
    PX_OP(onAnimStopHeadLookOnPlayer);
    PX_OP(onAminStopJumpHands);
    PX_OP(onAnimEndOpenHands);
    PX_OP(onAnimStopHandsCloseBeforeJump);
    PX_OP(onStopAnimPoklon);
    PX_OP(jump);
}

namespace {
// The run report tells where the hero is, whether he lives and whether his hands are closed.
[[maybe_unused]] const bool gReportSection = [] {
    // Initialising the constant is what adds the section, while the program loads. No scene can be
    // relied on then, so the callback captures nothing and looks up the world and the hero on each
    // call. Without either, the report gets no "hero" entry.
    px::Report::addSection("hero", [](px::ReportValue& report) {
        px::World* world = px::World::current();
        ClassHeroGameAnimations* hero =
            world ? world->findFirst<ClassHeroGameAnimations>() : nullptr;
        if (!hero)
            return;
        ClassDiedController* died = hero->diedController.get();
        ClassTapController* tap = hero->tapController.get();
        glm::vec3 p = hero->object()->position();
        px::ReportValue& h = report["hero"];
        // Turns false as soon as a death is announced (isWillDie), while the hero object still
        // exists. A hero without a died controller counts as alive.
        h["alive"] = !(died && died->isWillDie);
        h["pos"] = px::ReportValue::Array{p.x, p.y, p.z};
        h["handsClosed"] = tap && tap->isHandsClose;
        // Where he stands on the object that carries him (a track once a level plays).
        px::Object* o = hero->object();
        glm::vec3 lp = o->localPosition();
        glm::vec3 la = o->localEulerAngles();
        // An empty string means that nothing carries him.
        h["parent"] = o->parent() ? o->parent()->name() : std::string();
        h["localPos"] = px::ReportValue::Array{lp.x, lp.y, lp.z};
        h["localAngles"] = px::ReportValue::Array{la.x, la.y, la.z};
    });
    return true;
}();
}  // namespace

void ClassHeroGameAnimations::start() {
    Super::start();
    // Taken once, so later moves onto a track do not change where setStartParent() returns him.
    startParent = object()->parent();
}

void ClassHeroGameAnimations::setStartParent() {
    object()->setParent(startParent.get(), true);
}

// Looks at direct children only and returns the first living one with this name, or null, which
// the caller must test for.
px::Object* ClassHeroGameAnimations::getPosForCameraByName(const std::string& nameCamera) const {
    for (px::Object* c : object()->children())
        if (c->isAlive() && c->name() == nameCamera)
            return c;
    return nullptr;
}

// Each of these ends its clip: the pose stays and the idle countdown may resume.
void ClassHeroGameAnimations::onAnimHeroRed() {
    stopAnimate();
}
void ClassHeroGameAnimations::onAnimStopHeroRed() {
    stopAnimate();
}
void ClassHeroGameAnimations::onAnimStopHeadUp() {
    stopAnimate();
}
void ClassHeroGameAnimations::onAnimStopHeadWarmUp() {
    stopAnimate();
}
void ClassHeroGameAnimations::onAnimStopHeadLookOnPlayer() {
    stopAnimate();
}
void ClassHeroGameAnimations::onAminStopJumpHands() {
    stopAnimate();
}
void ClassHeroGameAnimations::onAnimEndOpenHands() {
    stopAnimate();
}

// Does not call stopAnimate() itself: what follows the closing of the hands is left to the tap
// controller. Without one the event does nothing.
void ClassHeroGameAnimations::onAnimStopHandsCloseBeforeJump() {
    if (ClassTapController* tap = tapController.get())
        tap->handsCloseBeforeJump();
}

void ClassHeroGameAnimations::onStopAnimPoklon() {
    // The clip ends before the notification goes out; in the other order, a clip started by a
    // receiver during the post would be stopped at once.
    stopAnimate();
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_MADE_POKLON, this);
}

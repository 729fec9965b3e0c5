/*
 * Switches a pipe between red and black for as long as isSafeTruba is false. Each half is a fade
 * followed by a wait: startToBlack, onBlack, startToRed, onRed, and round again. The fade's
 * completion calls the on-method, which schedules the next start by name. heroTouch remembers who
 * is holding the pipe, so that turning red can catch a hero who grabbed it while black.
 */
#include "track/ClassRedBlack.h"

#include "core/ClassSound.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldSprite.h"

PX_REGISTER(ClassRedBlack) {
    PX_FIELD(timeRed);
    PX_FIELD(timeBlack);
    PX_FIELD(pauseStartToBlack);
    PX_FIELD(glowOnColor);
    PX_OP(startToBlack);
    PX_OP(startToRed);
}

namespace {
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Still red, with alpha 0, so the glow fades out instead of darkening.
const glm::vec4 kGlowOff{1.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

void ClassRedBlack::awake() {
    Super::awake();
    // The material's colour is read before any fade changes it, as startToRed needs it to return
    // to.
    if (px::MeshRenderer* r = render.get())
        if (const px::Material* m = r->material(0))
            redColor_ = m->color;
}

void ClassRedBlack::start() {
    Super::start();
    // The colours are driven by tweens here, so the inherited animator is switched off.
    if (px::Animator* player = anim.get())
        player->setEnabled(false);
    if (px::MeshRenderer* r = render.get())
        r->setEmission(0, kBlack);
    soundTouch = ClassSound::GetSoundObject("redBlack", nullptr, true);
    float first = pauseStartToBlack;
    // Zero means no fixed delay: a random one up to timeBlack keeps pipes from switching in step.
    if (first == 0.0f)
        first = px::Random::gameplay().range(0.0f, timeBlack);
    invoke("startToBlack", first);
}

void ClassRedBlack::tweenTo(const glm::vec4& pipe, const glm::vec4& glow,
                            void (ClassRedBlack::*done)()) {
    // The glow's fade reports nothing back; only the pipe's fade calls done. Without a renderer
    // done runs at once, so the cycle goes on.
    if (px::Object* g = gradient.get())
        if (auto* sprite = g->getBehaviour<px::WorldSprite>())
            px::Tweens::color(sprite, glow, kTurnSeconds);
    if (px::MeshRenderer* r = render.get())
        px::Tweens::materialColor(r, pipe, kTurnSeconds, 0, {.onComplete = {this, done}});
    else
        (this->*done)();
}

void ClassRedBlack::startToBlack() {
    // The pipe counts as black from the start of this fade, and as red from the start of the
    // other. With timeRed 2 and timeBlack 3, it is red for 2 seconds plus one fade and black for 3
    // plus one fade.
    isBlack = true;
    tweenTo(kBlack, kGlowOff, &ClassRedBlack::onBlack);
}

void ClassRedBlack::onBlack() {
    if (isSafeTruba)
        return;
    isBlack = true;
    if (px::MeshRenderer* r = render.get())
        r->setEmission(0, kBlack);
    invoke("startToRed", timeBlack);
}

void ClassRedBlack::startToRed() {
    if (isSafeTruba)
        return;
    isBlack = false;
    tweenTo(redColor_, glowOnColor, &ClassRedBlack::onRed);
}

void ClassRedBlack::onRed() {
    if (isSafeTruba)
        return;
    isBlack = false;
    // A hero still holding on is treated as if he had just grabbed the pipe, which runs the red
    // action again now that isBlack is false.
    if (ClassHeroGameAnimations* hero = heroTouch.get())
        triggerHeroEnter(hero);
    invoke("startToBlack", timeRed);
}

void ClassRedBlack::setRedOverMoveBeton(ClassTruba* partner) {
    Super::setRedOverMoveBeton(partner);
    // Being non-zero, this replaces the random first delay, provided it is set before start.
    pauseStartToBlack = 0.2f;
}

void ClassRedBlack::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    // Tested before heroTouch is set, so the sound marks a new grab and stays silent on the repeat
    // from onRed.
    if (!heroTouch.get())
        if (ClassSound* s = soundTouch.get())
            s->play(1.1f, false, false, 0);
    heroTouch = hero;
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->saveSafePosition();
}

void ClassRedBlack::heroLeave() {
    Super::heroLeave();
    // Without this, onRed would go on catching a hero who has let go.
    heroTouch = nullptr;
}

// Left empty so that a burn doesn't end the cycle: ClassRed's version would cancel the pending
// calls and kill the fades.
void ClassRedBlack::startToSafe() {}

#include "track/ClassLazer.h"

#include "core/ClassSound.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitLazer.h"

PX_REGISTER(ClassLazer) {
    PX_FIELD(effect);
}

// The beam is stretched to the pipe's height (its Y scale) in the world, whatever the scale of
// the object it hangs under.
void ClassLazer::start() {
    Super::start();
    soundBlast = ClassSound::GetSoundObject("upal", object(), false);
    px::Object* beam = effect.get();
    if (!beam || !beam->parent())
        return;
    const float parentY = beam->parent()->lossyScale().y;
    if (!(parentY > 0.0f))
        return;
    glm::vec3 s = beam->localScale();
    beam->setLocalScale({s.x, object()->localScale().y / parentY, s.z});
}

void ClassLazer::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    if (hero)
        if (ClassActionHitLazer* action = hero->actionHitLazer.get())
            action->startAction(this);
}

void ClassLazer::startToSafe() {}

void ClassLazer::blast() {
    if (ClassSound* s = soundBlast.get())
        s->play(0.6f, false, false, 0);
}

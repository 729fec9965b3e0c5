/*
 * Breaks the ceiling on any rocket hit, ignoring the hit's place and force, after starting the
 * "grohot" sound.
 */
#include "track/ClassPotolok.h"

#include "core/ClassSound.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassPotolok) {}

void ClassPotolok::actionFromHitRocket(const glm::vec3&, float) {
    if (ClassSound* s = ClassSound::GetSoundObject("grohot", nullptr, true))
        s->play(0.6f, false, false, 0);
    world().destroy(object());
}

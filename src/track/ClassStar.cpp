/*
 * Taking the star runs the base class's take first, adds one to the stars manager, then destroys
 * the object.
 */
#include "track/ClassStar.h"

#include "modes/ClassStarsManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassStar) {}

void ClassStar::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    ClassStarsManager::GetI().addStar(1);
    world().destroy(object());
}

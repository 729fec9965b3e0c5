#include "track/ClassBaseTakeFishka.h"

#include "core/ClassSound.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassBaseTakeFishka) {
    PX_FIELD(prefLightBoom);
    PX_FIELD(isDestroyOnTake);
}

void ClassBaseTakeFishka::start() {
    Super::start();
    isSafe = true;
    soundTakeSingl = ClassSound::GetSoundObject("take", nullptr, true);
    if (px::Object* flash = prefLightBoom.get())
        flash->setActive(false);
}

void ClassBaseTakeFishka::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    if (ClassSound* s = soundTakeSingl.get())
        s->play(1.0f, false, false, 0);
    px::Object* flash = prefLightBoom.get();
    if (!flash)
        return;
    // The flash plays where the item was and stays in the scene after the item goes (the
    // effects holder of the scene, or the scene's root until there is one).
    if (px::Object* copy = world().clone(flash, object())) {
        copy->setActive(true);
        copy->setParent(nullptr, true);
        copy->sendMessage("play");
    }
}

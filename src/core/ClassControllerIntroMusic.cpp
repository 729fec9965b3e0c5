/*
 * Holds a single music controller that survives scene loads until the hero first jumps. awake
 * claims the static pointer, starts the menu music and subscribes; heroFirstJump destroys the
 * object, and onDestroy frees the pointer so that a later Init can make a new one.
 */
#include "core/ClassControllerIntroMusic.h"

#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "core/NotificationCenter.h"
#include "platform/scene/World.h"
#include "ui/ClassButtonMusic.h"
#include "ui/ClassButtonSound.h"

ClassControllerIntroMusic* ClassControllerIntroMusic::ControllerIntroMusic = nullptr;

PX_REGISTER(ClassControllerIntroMusic) {
    PX_FIELD(isIgnorHERO_FIRST_JUMP);
}

ClassControllerIntroMusic* ClassControllerIntroMusic::Init() {
    // The clone's awake fills in the pointer returned below, so the template must carry this
    // behaviour.
    if (!ControllerIntroMusic)
        px::World::get().cloneTemplate("templates/controllerIntroMusic");
    return ControllerIntroMusic;
}

void ClassControllerIntroMusic::awake() {
    // Returning before subscribed_ is set also keeps the copy's onDestroy away from the bus, and
    // its pointer check leaves the first controller registered.
    if (ControllerIntroMusic)
        return;  // a second copy stays idle
    ClassButtonSound::Init();
    ClassButtonMusic::Init();
    ClassMusic::PlayMusic("musMenuStart", kMenuMusicVolume, true);
    NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                                            &ClassControllerIntroMusic::heroFirstJump);
    subscribed_ = true;
    ControllerIntroMusic = this;
    world().keepAcrossLoads(object());
}

void ClassControllerIntroMusic::heroFirstJump(px::Behaviour*) {
    // The subscription is kept, so a later jump can still end the controller once the flag is
    // cleared.
    if (isIgnorHERO_FIRST_JUMP)
        return;
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                                               &ClassControllerIntroMusic::heroFirstJump);
    // Tells onDestroy that the callback is already off the bus.
    subscribed_ = false;
    world().destroy(object());
}

void ClassControllerIntroMusic::onDestroy() {
    if (ControllerIntroMusic == this)
        ControllerIntroMusic = nullptr;
    if (subscribed_)
        NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                                                   &ClassControllerIntroMusic::heroFirstJump);
}

#include "hero/ClassSandboxStart.h"

#include "core/ClassMusic.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "ui/ClassButtonMusic.h"
#include "ui/ClassButtonSound.h"

PX_REGISTER(ClassSandboxStart) {
    PX_FIELD(hero);
}

void ClassSandboxStart::start() {
    // A play scene starts with the player's sound and music switches as stored.
    ClassButtonSound::Init();
    ClassButtonMusic::Init();
    if (!music.empty())
        ClassMusic::PlayMusic(music, musicVolume, true);
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    h->activateStartSettings();  // whole: one solid collider, placed and held still
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager) {
        manager->hero = h;
        manager->saveStartLevelPosition();
        manager->saveSafePosition();
    }
    if (ClassTapController* tap = h->tapController.get()) {
        tap->setHeroOnStartLevel();
        tap->startCloseHands(true, object(), false);
    }
}

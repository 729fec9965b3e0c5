/*
 * Applies the stored mute settings, starts the intro and leads on to the main menu. The end of the
 * intro and a tap both arrive at loadMainMenu, where isPreloadOver lets only the first of them
 * through.
 */
#include "core/ClassPreloader.h"

#include "core/ClassMusic.h"
#include "core/ClassPreloadIntro.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "platform/input/Input.h"
#include "services/ClassAdMob.h"
#include "services/ClassLinksAndNavigation.h"

PX_REGISTER(ClassPreloader) {
    PX_FIELD(intro);
    PX_OP(loadMainMenu);
}

void ClassPreloader::awake() {
    // The desktop window keeps the screen awake and draws at 60 frames a second by itself.
    ClassSound::Init();
}

void ClassPreloader::start() {
    ClassSound::SetIsMute(ClassSharePrefs::SoundOff());
    ClassMusic::SetIsMute(ClassSharePrefs::MusicOff());
    if (ClassPreloadIntro* i = intro.get())
        i->startIntro({this, &ClassPreloader::loadMainMenu});
    else
        loadMainMenu();
}

void ClassPreloader::update() {
    // The count is raised in loadMainMenu, after this test: the first start reads 0, the second 1,
    // and the third reads 2 and accepts a tap.
    if (isPreloadOver || ClassSharePrefs::GetCountGameLoaded() <= kLoadsBeforeSkip)
        return;
    const px::Input* input = px::Input::current();
    if (!input)
        return;
    for (const px::InputEvent& e : input->pointerEvents())
        if (e.kind == px::InputEvent::Kind::Down) {
            loadMainMenu();
            return;
        }
}

void ClassPreloader::loadMainMenu() {
    if (isPreloadOver)
        return;
    // Set before the work below, so a second call cannot count this start twice.
    isPreloadOver = true;
    ClassSharePrefs::SetGameLoaded();
    if (ClassAdMob* adverts = ClassAdMob::GetI())
        adverts->init();
    ClassLinksAndNavigation::MainMenu();
}

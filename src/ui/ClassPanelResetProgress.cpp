/*
 * Opens itself on start and, on a yes, deletes the saved values, closes, stops the music and loads
 * the start-up scene, in that order.
 */
#include "ui/ClassPanelResetProgress.h"

#include "core/ClassControllerIntroMusic.h"
#include "core/ClassMusic.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "services/ClassLinksAndNavigation.h"

PX_REGISTER(ClassPanelResetProgress) {
    PX_OP(pressClose);
    PX_OP(pressResetProgress);
}

void ClassPanelResetProgress::start() {
    Super::start();
    show({});
}

void ClassPanelResetProgress::pressClose() {
    hide();
}

// One delete of every row, one transaction: a reset is whole or not at all.
void ClassPanelResetProgress::pressResetProgress() {
    // A failed delete is logged and the steps below still run, so the game restarts with its old
    // progress.
    if (!px::PrefsStore::current().deleteAll())
        px::logError("ClassPanelResetProgress", "pressResetProgress", "problem",
                     "the saved progress could not be deleted from the file");
    hide();
    ClassMusic::StopMusic(false);
    ClassLinksAndNavigation::Preloader();
    // The shared pointer may be null or its object no longer alive, so both are checked before the
    // object is destroyed.
    if (ClassControllerIntroMusic* intro = ClassControllerIntroMusic::ControllerIntroMusic)
        if (intro->isAlive())
            world().destroy(intro->object());
}

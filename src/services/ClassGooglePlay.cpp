/*
 * Repeats an earlier sign-in at start-up: if the stored mark is 1, start waits one frame and then
 * asks the game services to authenticate, and the answer is only logged.
 */
#include "services/ClassGooglePlay.h"

#include "core/ClassDelay.h"
#include "core/ClassSharePrefs.h"
#include "platform/scene/Log.h"
#include "services/ClassGameServices.h"

PX_REGISTER(ClassGooglePlay) {}

void ClassGooglePlay::start() {
    if (ClassSharePrefs::GooglePlayWasAutorize() != 1)
        return;
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassGooglePlay::authenticate});
}

void ClassGooglePlay::authenticate() {
    ClassGameServices::GetI().authenticate([](bool isSuccess) {
        px::logInfo("ClassGooglePlay", "authenticate", "isSuccess", isSuccess);
    });
}

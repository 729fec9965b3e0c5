/*
 * Sets up the stored state for a continue offer and can then press a button by itself. awake
 * replaces the star count and the offer's seen flag in the store and starts the advert service;
 * start books the press.
 */
#include "ui/ClassContinueDemo.h"

#include "core/ClassDelay.h"
#include "core/ClassSharePrefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "services/ClassAdMob.h"
#include "ui/ClassPanelContinue.h"

PX_REGISTER(ClassContinueDemo) {
    PX_FIELD(starsInWallet);
    PX_FIELD(isOfferSeenBefore);
    PX_FIELD(buttonToPress);
    PX_FIELD(pressAfterSteps);
}

void ClassContinueDemo::awake() {
    Super::awake();
    ClassSharePrefs::AllStarsCount(starsInWallet);
    px::PrefsStore::current().setInt(ClassPanelContinue::IS_PANEL_CONTINUE_SHOWED,
                                     isOfferSeenBefore ? 1 : 0);
    if (ClassAdMob* service = ClassAdMob::GetI())
        service->init();
}

void ClassContinueDemo::start() {
    Super::start();
    // Zero or less means no automatic press; 5 presses the button five fixed steps after start.
    if (pressAfterSteps > 0)
        ClassDelay::delayFramesCallBack(this, pressAfterSteps,
                                        {this, &ClassContinueDemo::pressButton});
}

void ClassContinueDemo::pressButton() {
    if (px::Button* b = buttonToPress.get())
        b->click();
}

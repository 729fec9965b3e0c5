#pragma once
#include "hero/ClassBaseHeroController.h"

class ClassSound;
class ClassTruba;

// The base of the pipe hit actions: the hero has grabbed a pipe and hangs still on it.
class ClassBaseActionFromTruba : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassBaseActionFromTruba, ClassBaseHeroController)
public:
    px::Handle<ClassSound> soundTouch;
    bool isActionStarted = false;
    px::Handle<ClassTruba> hitObject;

    void start() override;
    virtual void startAction(ClassTruba* e);
    virtual void playTouchSound();
    virtual void stopActionAndContinue();

    // Stops every waiting routine of the action and cancels its scheduled calls.
    void clearAllCorotinesInvokes();
};

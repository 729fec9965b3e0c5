#pragma once
#include <string>

#include "hero/ClassBaseHeroController.h"

class ClassSound;

// Turns taps into closing and opening of the hero's hands.
class ClassTapController : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassTapController, ClassBaseHeroController)
public:
    bool isLockJump = false;
    px::Handle<ClassSound> soundBrosok;
    px::Handle<ClassSound> soundSelect;
    bool isHandsClose = false;
    bool isAllowMouseMode = true;
    bool isStartedMove = false;
    bool isMouseDown = false;
    bool isHeroOnStartLevelWithCloseHands = false;
    bool isCloseHandsAuto = false;
    // The pose of a hero who starts a level holding his pipe: a clip that draws the claws shut.
    std::string startPose = "HeadUpHandClose";

    void start() override;
    void onDestroy() override;

    void tapDown(px::Behaviour* sender);
    void tapUp(px::Behaviour* sender);
    void startCloseHands(bool isAutoCloseHand, px::Object* whoCall, bool sPlayAnimClose);
    void openHandsHappened();
    void startOpenHands();
    void setHeroOnStartLevel();
    void setIsAllowMouseMode(bool isAllow) { isAllowMouseMode = isAllow; }
    void handsCloseBeforeJump();
};

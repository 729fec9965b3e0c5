#pragma once
#include "ui/ClassBaseButton.h"

// The menu's Play button: locked, and its animation still, until the menu has settled.
class ClassPlayButton : public ClassBaseButton {
    PX_BEHAVIOUR(ClassPlayButton, ClassBaseButton)
public:
    static constexpr int kStepsLocked = 60;

    void start() override;
    void setInteractable(bool isActive) override;

private:
    void unlock();
};

#pragma once
#include "ui/ClassBaseMovePanel.h"

// Asks before the game quits. It opens at once when made, and closes even while it opens.
class ClassPanelExitGame : public ClassBaseMovePanel {
    PX_BEHAVIOUR(ClassPanelExitGame, ClassBaseMovePanel)
public:
    void start() override;
    void hide() override;
    void pressExitGame();
    void pressClose();
};

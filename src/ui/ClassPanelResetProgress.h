#pragma once
#include "ui/ClassBaseMovePanel.h"

// Asks before the player's progress is wiped; a yes deletes every saved value and starts the
// game again from its start-up scene.
class ClassPanelResetProgress : public ClassBaseMovePanel {
    PX_BEHAVIOUR(ClassPanelResetProgress, ClassBaseMovePanel)
public:
    void start() override;
    void pressClose();
    void pressResetProgress();
};

#pragma once
#include "ui/ClassBaseMovePanel.h"

// About the game: who made it, with a link to the maker's page. Opens itself when made.
class ClassPanelInfo : public ClassBaseMovePanel {
    PX_BEHAVIOUR(ClassPanelInfo, ClassBaseMovePanel)
public:
    void start() override;
    void pressLinkMaker();
    void pressClose();
};

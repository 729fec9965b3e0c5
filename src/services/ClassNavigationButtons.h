#pragma once
#include "platform/scene/Behaviour.h"

// The navigation and the outside links as operations a button can name in scene data.
class ClassNavigationButtons : public px::Behaviour {
    PX_BEHAVIOUR(ClassNavigationButtons, px::Behaviour)
public:
    void pressPlay();      // the level scene, from the menu
    void pressSelector();  // the houses
    void pressHome();      // the main menu
    void pressRate();      // the game's store page
    void pressShare();
    void pressMaker();  // the maker's web page
};

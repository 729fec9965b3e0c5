#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassMenuModeEntries;
class ClassMiddleFPS;
class ClassPanelSettingInMainMenu;
class ClassPrize30Stars;

// The main menu: Play (with the welcome prize on the very first play), the way to the selector,
// quit, the keys of a desktop player, and the developers' hidden switch.
class ClassMenu : public px::Behaviour {
    PX_BEHAVIOUR(ClassMenu, px::Behaviour)
public:
    static constexpr int kPressesForDebug = 20;
    static constexpr int kDebugStars = 50;

    px::Handle<ClassPrize30Stars> priz;
    int countStartPrizes = 30;
    px::Handle<ClassMiddleFPS> middleFPS;
    px::Handle<ClassPanelSettingInMainMenu> panelSettingInMainMenu;
    std::vector<px::Handle<px::Object>> arrButtonsDebug;
    bool isQuit = false;
    px::Handle<px::Object> lowFon;
    px::Handle<px::Object> hightFon;
    int n = 0;
    std::vector<px::Handle<px::Object>> arrObjectsToTestHide;
    // The ways into the training and the quarters; the first play offers the training there.
    px::Handle<ClassMenuModeEntries> modeEntries;

    void start() override;
    void update() override;

    void pressPlay();
    void pressSelector();
    void pressExit();
    void pressVisibleDebugButtons();
    void pressClearStars();
    void pressOpenAll();
    void pressAdd50Stars();
    void pressAddFPS();
    void pressAdTest();
    void pressDebugAds();
    void pressRemoveStars(int ind);

private:
    void onPanelHidedAll();
    void goToLevels();
    void pressBack();
    void chooseBackground();
    bool isLeaving_ = false;
};

#pragma once
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

// Sits in the play scenes: the back key leaves the level (to the menu when the level was
// entered from it, otherwise to the selector), and losing focus or being paused asks the level's
// pause button for its pause panel, so the game never runs on unseen.
class ClassGameController : public px::Behaviour {
    PX_BEHAVIOUR(ClassGameController, px::Behaviour)
public:
    static const std::string OPEN_LEVELS;  // store key: 1 while going to the level scene
    static constexpr float LevelMusicValume = 0.25f;
    static constexpr float MenuMusicValume = 0.4f;
    // The pause button's own operation that opens the level pause panel.
    static constexpr const char* kOpenPauseOperation = "showPanelLevelPause";

    // The level's pause button; empty or hidden while no pause can be asked for (a death, a
    // panel already open: the button hides itself while its panel shows).
    px::Handle<px::Object> buttonPause;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

    bool isBackHandled() const { return isBackWas; }

private:
    void askForPause();
    bool pauseIsAtHand() const;
    bool isBackWas = false;
};

#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassPreloadIntro;

// The first scene's set-up: sound, the stored mute settings, the intro, then the main menu. From
// the third start of the game on a tap skips the intro.
class ClassPreloader : public px::Behaviour {
    PX_BEHAVIOUR(ClassPreloader, px::Behaviour)
public:
    // The stored count of start-ups above which a tap skips the intro.
    static constexpr int kLoadsBeforeSkip = 1;

    px::Handle<ClassPreloadIntro> intro;

    void awake() override;
    void start() override;
    void update() override;
    void loadMainMenu();
    bool isOver() const { return isPreloadOver; }

private:
    bool isPreloadOver = false;
};

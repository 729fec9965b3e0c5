#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

// The mode choice of a test scene: the runner or the levels. The chosen mode's object wakes with
// the hero and the press-to-play text, and the choice goes for good.
class ClassStartPlayGame : public px::Behaviour {
    PX_BEHAVIOUR(ClassStartPlayGame, px::Behaviour)
public:
    std::vector<px::Handle<px::Object>> arrModeGame;  // runner mode, level mode
    px::Handle<px::Object> hero;
    px::Handle<px::Object> canvas;
    px::Handle<px::Object> textPress;

    void pressRunner();
    void pressLevels();

private:
    void choose(size_t mode);
};

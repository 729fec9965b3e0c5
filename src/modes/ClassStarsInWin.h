#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"

class ClassSound;
class ClassStarGetedInPanel;

// A row of stars in a panel, shown one after another, then a callback.
class ClassStarsInWin : public px::Behaviour {
    PX_BEHAVIOUR(ClassStarsInWin, px::Behaviour)
public:
    std::vector<px::Handle<ClassStarGetedInPanel>> arrStars;
    float delayStartShow = 0.35f;
    float delayEveryNextShow = 0.35f;
    px::Handle<ClassSound> levelUp;
    px::Callback funcOnStarShowed;

    // Shows the first countStarsShow stars of the row (held within the row), turning in
    // alternately; the callback comes one step of the row after the last star.
    void activate(int countStarsShow, px::Callback onStarShowed);
    void clear();

private:
    void starsShowed();
};

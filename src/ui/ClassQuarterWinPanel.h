#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}
class ClassModeGroupStarsChellenge;
class ClassStarChellenge;

// The result of a won house of the quarter flow: its number, the star challenges of both modes
// as stored, the ones earned since they were last shown opening one after another, and the ways
// on (the next house, this one in the profi mode, the menu).
class ClassQuarterWinPanel : public px::Behaviour {
    PX_BEHAVIOUR(ClassQuarterWinPanel, px::Behaviour)
public:
    static constexpr float kSecondsBetweenNewStars = 0.5f;

    px::Handle<px::Text> textNumLevel;
    px::Handle<px::Text> textMode;
    std::vector<px::Handle<ClassStarChellenge>> arrStarsChellenge;
    std::vector<px::Handle<ClassModeGroupStarsChellenge>> arrModeGroups;
    px::Handle<px::Object> butProfi;  // offered in the standard mode
    int numKvartal = 1;
    int numLevelLocal = 1;

    void show(int numKvartal_, int numLevelLocal_);
    void pressProfi();
    void pressStandart();

private:
    px::Routine openNewStars();
};

#pragma once
#include "platform/scene/Behaviour.h"

class ClassSound;
namespace px {
class UIImage;
class Text;
}  // namespace px

// The energy bar of the level interface: a filled bar and its number, 0 to kFull. It starts
// full; it can be added to, and scrolled down to 0 by stepScrollScore a fixed step.
class ClassEnergy : public px::Behaviour {
    PX_BEHAVIOUR(ClassEnergy, px::Behaviour)
public:
    static constexpr int kFull = 1000;
    static ClassEnergy* Energy;

    px::Handle<px::UIImage> progressBar;
    px::Handle<px::Text> textScore;
    int stepScrollScore = 10;
    int displayScore = 0;
    bool isChanging = false;
    px::Handle<ClassSound> soundCounter;

    void start() override;
    void onDestroy() override;
    void setFull();
    void add(int value);
    int getValue() const { return displayScore; }
    void startScrollTo_0();

private:
    void show();
    px::Routine scrollTo0();
};

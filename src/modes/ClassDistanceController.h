#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class Object;
class Slider;
class Text;
}  // namespace px

// The height bar of a level: a bar from the level's start to its height, the level numbers at
// its ends, filled as high as the hero stands on the track. A new hero after a death takes the
// bar with him.
class ClassDistanceController : public px::Behaviour {
    PX_BEHAVIOUR(ClassDistanceController, px::Behaviour)
public:
    px::Handle<px::Slider> slider;
    float allDist = 0.0f;
    float savedDist = 0.0f;
    float currentDist = 0.0f;
    bool isActivated = false;
    px::Handle<px::Text> textStartValue;
    px::Handle<px::Text> textEndValue;
    px::Handle<px::Text> textValue;
    float currentDistPers = 0.0f;

    void onDestroy() override;
    void lateUpdate() override;

    void activate(float distance, px::Object* target_, px::Object* targetParent_);
    void pause();
    void continous();
    void saveLastDist();
    void showTextStartAndEnd(int startValue, int endValue);

    void HERO_CREATING_AND_READYPLAY(px::Behaviour* arg);

    px::Object* target() const { return target_.get(); }

private:
    void subscribe(bool isOn);
    px::Handle<px::Object> target_;
    px::Handle<px::Object> targetParent_;
    bool isSubscribed_ = false;
};

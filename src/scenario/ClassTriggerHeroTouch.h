#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;

// A trigger volume that tells the level when the hero arrives in it: at a tower's top it posts
// HERO_TOUCH_TOP, on a pit's floor HERO_TOUCH_POL (eventName), once for each hero that comes.
// With isOnTrackTop it stands at the height of the track it belongs to, whatever height the
// track was given when it was built.
class ClassTriggerHeroTouch : public px::Behaviour {
    PX_BEHAVIOUR(ClassTriggerHeroTouch, px::Behaviour)
public:
    std::string eventName;
    bool isOnTrackTop = false;
    px::Handle<ClassHeroGameAnimations> lastHero;

    void start() override;
    void onTriggerEnter(px::Collider& other) override;

private:
    bool isKnownEvent() const;
};

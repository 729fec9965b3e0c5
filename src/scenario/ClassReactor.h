#pragma once

#include "core/ClassBaseAnimation.h"
#include "platform/scene/AssetRef.h"

class ClassReactorLampa;
class ClassSound;

// The reactor the hero fills with a barrel: every new hero carries a barrel until one has gone
// in; the hero on the floor opens the doors, the barrel rolls in, the doors close and the
// reactor runs (REACTOR_ACTIVATED): the fire pipes go out and the hero plays on.
class ClassReactor : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassReactor, ClassBaseAnimation)
public:
    static const std::string kOpenDoors;
    static const std::string kCloseDoors;
    static const std::string kLampGreen;
    static constexpr float kLampGreenDelay = 1.5f;

    px::AssetRef prefabBarell;
    px::Handle<ClassReactorLampa> lampa;
    bool isBarellComesToReactor = false;
    px::Handle<px::Object> objectShowIfReactorActivated;
    px::Handle<ClassSound> soundStart;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void HERO_CREATING_AND_READYPLAY(px::Behaviour* e);
    void HERO_TOUCH_POL(px::Behaviour* e);
    void BARELL_COMES_TO_REACTOR(px::Behaviour* e);
    // Animation events of the doors' clips.
    void doorsOpened();
    void doorsClosed();
    void reactorActivated();

private:
    void lampGreen();
    void subscribe(bool isOn);
    // The current track's fire pipes go out.
    void replaceFire();
    bool isSubscribed_ = false;
    bool isOpening_ = false;
    bool isActivated_ = false;
};

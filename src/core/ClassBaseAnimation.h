#pragma once
#include <string>

#include "core/ClassBaseLevelObject.h"
#include "platform/anim/Animator.h"

// The base of the animated objects: plays named states of the object's animation player,
// resumes at a speed, stops, and goes to a frame counted at 60 frames a second (frame 1 is the
// start of the clip). Derived classes that override one playAnimate bring the other back with
// `using ClassBaseAnimation::playAnimate;`.
class ClassBaseAnimation : public ClassBaseLevelObject {
    PX_BEHAVIOUR(ClassBaseAnimation, ClassBaseLevelObject)
public:
    static constexpr float kFramesPerSecond = 60.0f;

    px::Handle<px::Animator> anim;
    bool isAnimPlaying = false;
    std::string lastNameAnim;
    float lastAnimLengh = 0;

    // Takes the animation player of the same object when none is set.
    void start() override;
    // Resumes at a speed.
    virtual void playAnimate(float speed);
    // Plays a state from its start at speed 1; does nothing without a player.
    virtual void playAnimate(const std::string& nameAnim);
    // Freezes the pose where it is.
    virtual void stopAnimate();

    // The length of a clip in frames at 60 a second; 0 when no clip has that name.
    float getAnimLengh(const std::string& nameAnim);
    void gotoAndStop(const std::string& nameAnim, int numFrame);
    void gotoAndPlay(const std::string& nameAnim, int numFrame);

protected:
    // The animation player, taking the object's own when none is set yet.
    px::Animator* player();
};

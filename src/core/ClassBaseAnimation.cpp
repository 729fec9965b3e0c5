/*
 * Drives an Animator through its speed and its play position: speed 0 holds the pose, another
 * speed lets it run on. The methods reach the animator through player, which looks it up again
 * whenever the handle is empty, so they also work before start has run. Frame numbers become
 * positions through getAnimLengh, which also leaves its result in lastAnimLengh.
 */
#include "core/ClassBaseAnimation.h"

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseAnimation) {
    PX_FIELD(anim);
    PX_FIELD(isAnimPlaying);
    PX_FIELD(lastNameAnim);
    PX_FIELD(lastAnimLengh);
    r.op("stopAnimate", &ClassBaseAnimation::stopAnimate);
}

void ClassBaseAnimation::start() {
    Super::start();
    if (!anim)
        anim = getBehaviour<px::Animator>();
}

px::Animator* ClassBaseAnimation::player() {
    if (!anim)
        anim = getBehaviour<px::Animator>();
    return anim.get();
}

void ClassBaseAnimation::playAnimate(float speed) {
    px::Animator* a = player();
    // Resuming with no player would dereference nothing: report it and leave the state alone.
    if (!a) {
        px::logError(className(), "playAnimate", "object", object()->name(), "speed", speed,
                     "problem", "no animation player");
        return;
    }
    a->setSpeed(speed);
    isAnimPlaying = true;
}

void ClassBaseAnimation::playAnimate(const std::string& nameAnim) {
    px::Animator* a = player();
    if (!a)
        return;
    // stopAnimate and gotoAndStop leave the speed at 0, so it is set back or the new state would
    // stand still.
    a->setSpeed(1);
    a->play(nameAnim, 0, 0.0f);
    isAnimPlaying = true;
}

void ClassBaseAnimation::stopAnimate() {
    if (px::Animator* a = player())
        a->setSpeed(0);
    isAnimPlaying = false;
}

float ClassBaseAnimation::getAnimLengh(const std::string& nameAnim) {
    lastAnimLengh = 0;
    px::Animator* a = player();
    if (!a)
        return 0;
    // The loop runs to the end, so of several clips with one name the last gives the length.
    for (const px::AnimationClip* clip : a->clips())
        if (clip->name == nameAnim)
            lastAnimLengh = clip->length * kFramesPerSecond;
    return lastAnimLengh;
}

void ClassBaseAnimation::gotoAndStop(const std::string& nameAnim, int numFrame) {
    float length = getAnimLengh(nameAnim);
    px::Animator* a = player();
    // A clip of no length has no frames to go to (and would divide by zero).
    if (!a || length <= 0) {
        px::logWarning(className(), "gotoAndStop", "nameAnim", nameAnim, "problem", "no such clip");
        return;
    }
    // play takes a fraction of the clip, not a frame. A clip of 0.5 seconds has 30 frames, so
    // frame 16 gives 15 / 30 = 0.5 and frame 1 gives 0.
    a->play(nameAnim, 0, (1.0f / length) * float(numFrame - 1));
    a->setSpeed(0);
}

void ClassBaseAnimation::gotoAndPlay(const std::string& nameAnim, int numFrame) {
    gotoAndStop(nameAnim, numFrame);
    playAnimate(1.0f);
}

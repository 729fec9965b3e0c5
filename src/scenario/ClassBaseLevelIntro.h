#pragma once

#include "platform/scene/Callback.h"
#include "platform/tween/Ease.h"
#include "scenario/ClassSelectCamModeLookToHero.h"

// An intro: it shows the hero or the track until the player taps (or its hint closes), then
// ends. It ends once, whatever closes it first.
class ClassBaseLevelIntro : public ClassSelectCamModeLookToHero {
    PX_BEHAVIOUR(ClassBaseLevelIntro, ClassSelectCamModeLookToHero)
public:
    bool isOverplayIfHintClosed = false;

    void activate(ClassHeroGameAnimations* newHero) override;
    void autoModeCamLookToHero(float addDopY) override;
    void hintClosed() override;
    void overplay() override;
    void onDestroy() override;

    // From now on the next tap ends the intro.
    void clickAndOver();
    virtual void camMoveToHero_OVERPLAY(px::Behaviour* e);

protected:
    // The game camera off and the intro's own camera (the first below introCamera) on; the
    // track shows its pipes around the intro camera meanwhile.
    void switchToIntroCamera(px::Object* introCamera);
    // The game camera on, following the hero again from where it stands; the intro's off.
    void handBackToGameCamera(px::Object* introCamera);
    // The camera whose height decides which pipes of the track are shown.
    void trackLooksFrom(px::Object* camera);
    static void setIntroCameraOn(px::Object* introCamera, bool isOn);
    // Flies the intro's camera to the game camera's place in `duration` seconds; it starts
    // turning `pauseBeforeTurn` seconds in (held within the flight) and ends turned when it
    // arrives, then calls `arrived`.
    static void flyCameraToGamePlace(px::Object* camera, const px::Object* place, float duration,
                                     float pauseBeforeTurn, px::Ease turnEase, px::Ease moveEase,
                                     px::Callback arrived);
    // True once the intro has announced its end; a second end is dropped.
    bool isOverplayed_ = false;
    void unsubscribeTap();

private:
    bool isTapSubscribed_ = false;
};

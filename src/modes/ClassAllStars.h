#pragma once
#include <glm/vec3.hpp>

#include "core/ClassBaseAnimation.h"

namespace px {
class Text;
}

// The star wallet on screen: the count of every star taken in the game, and the place the taken
// stars fly into. It sits in front of the game camera (the star icon) with its count in the
// level's interface; each star that arrives shakes it.
class ClassAllStars : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassAllStars, ClassBaseAnimation)
public:
    static ClassAllStars* AllStars;

    px::Handle<px::Text> textCount;
    px::Handle<px::Object> pic;
    glm::vec3 startPos{0.0f};
    // The shake of an arriving star, in the display's own units (it stands close in front of
    // the camera, so a small shake reads large).
    float shakeStrength = 15.0f;
    // Stars already in the wallet that are still flying to the counter (a prize credits its
    // stars at once, so closing the game mid-show loses none): the count shows them as they land.
    int countOnTheWay = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void playAnim();
    void STARS_COUNT_CHANGES(px::Behaviour* arg);
    void showCount();
};

#pragma once
#include "core/ClassBaseAnimation.h"
#include "platform/scene/Handle.h"

namespace px {
class UIImage;
}

// One star of the cockroach meter: it fills as cockroaches are killed and, once full, pays a
// star, chimes and jumps. The meter's controller is told of each full star (its starGeted).
class ClassImageFilled : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassImageFilled, ClassBaseAnimation)
public:
    static constexpr float kStarSoundVolume = 0.6f;

    px::Handle<px::UIImage> imageFilled;
    px::Handle<px::UIImage> kontur;
    bool isFull = false;
    px::Handle<px::Behaviour> bugsToStarController;

    void clearFill(px::Behaviour* controller);
    // 1 when this fill completed the star, 0 otherwise (and always 0 once it is full).
    int addFillValue(float fillValue);
    void setFull();
    void stopAnimBigSmall();
};

#pragma once
#include <glm/vec3.hpp>

#include "core/ClassBaseAnimation.h"

namespace px {
class Text;
}

// The flash banner of bonus moments: it flies in, holds for a moment with its jingle and goes,
// ready to be shown again.
class ClassFlashMessage : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassFlashMessage, ClassBaseAnimation)
public:
    static constexpr int kHoldSteps = 90;

    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    px::Handle<px::Text> textMessage;
    float durationMove = 1.0f;
    float overshot = 1.70158f;

    void show();
    void stopOnShow();
    void stopOnHide();

private:
    void playHide();
};

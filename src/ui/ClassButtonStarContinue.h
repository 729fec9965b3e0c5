#pragma once
#include "ui/ClassBaseButton.h"

namespace px {
class Text;
}

// The button that buys a continue with stars; its price text wears the lock colours too.
class ClassButtonStarContinue : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonStarContinue, ClassBaseButton)
public:
    px::Handle<px::Text> textStarsCount;

    void setInteractable(bool isActive) override;
    // Beeps and ends the attention pulse.
    void clickHapened() override;
};

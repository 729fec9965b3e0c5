#pragma once
#include "ui/ClassBaseButton.h"

// The button that earns a continue by watching a rewarded advert: locked until an advert is
// loaded, checked again every second.
class ClassButtonSeeAndToContinue : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonSeeAndToContinue, ClassBaseButton)
public:
    static constexpr float kTestEverySeconds = 1.0f;

    void start() override;
    void setInteractable(bool isActive) override;
    // Stops the readiness test and locks the button for good.
    void setLock();
    void clickHapened() override;
    void testAdActive();

private:
    static bool isAdLoaded();
    px::RoutineId pendingTest_{};
    bool isLockedForGood_ = false;
};

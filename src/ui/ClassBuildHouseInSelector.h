#pragma once
#include "core/ClassBaseAnimation.h"

// A building site beside the selector's row: its crane works from a random frame, so
// neighbouring sites never move in step.
class ClassBuildHouseInSelector : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassBuildHouseInSelector, ClassBaseAnimation)
public:
    static constexpr const char* kAnim = "rdfgrerw";
    static constexpr int kStepsBeforeStart = 3;

    void start() override;

private:
    void startAtRandomFrame();
};

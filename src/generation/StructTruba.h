#pragma once
#include <glm/vec2.hpp>

#include "generation/ClassControllRandomRange.h"
#include "platform/scene/AssetRef.h"
#include "platform/scene/Reflection.h"

// One pipe kind of a creator's table (a value record: the table holds the records and the
// creator updates them in place). The ranges are pairs of floats, x the lowest and y the highest.
struct StructTruba {
    PX_STRUCT(StructTruba)
    px::AssetRef truba;  // the pipe template
    ClassControllRandomRange controllRandomSize;
    ClassControllRandomRange controllRandomFishkaStep;
    bool isFatalType = false;
    bool isAllowAddFishka = false;
    bool isDeactivate = false;
    int countNeed = 0;                // 0 or less: no quota
    glm::vec2 minMaxStartStep{0.0f};  // (0, 0): the first step comes from minMaxStep
    glm::vec2 minMaxStep{0.0f};
    glm::vec2 minMaxSize{0.0f};  // equal values: a fixed height; 0: the template's height
    glm::vec2 stepsForFishkas{0.0f};
    int nextStep = 0;
    int counterStep = 0;
    int countCreated = 0;
    float currentSize = 0.0f;

    StructTruba() = default;
    // A record for a template with every setting and counter cleared.
    explicit StructTruba(px::AssetRef templateName) : truba(std::move(templateName)) {}

    // Restarts the step counter, draws the first step and builds both bags anew. The quota
    // bookkeeping (countCreated, isDeactivate) carries over.
    void calculateStartStep();
    float getRndSize();
    int getRndFisklaStep();
    // Books one pipe of this kind: stores its height, draws the next step, counts the quota.
    void create(float size, int counter);

    bool isDue() const { return !isDeactivate && counterStep >= nextStep; }
    bool hasFixedSize() const { return minMaxSize.x == minMaxSize.y; }
};

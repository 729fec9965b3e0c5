#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Reflection.h"

// One item kind of an item placer's table (a value record: the table holds the records and the
// placer updates them in place). The ranges are pairs of floats, x the lowest and y the highest.
struct StructFishka {
    PX_STRUCT(StructFishka)
    px::AssetRef fishka;  // the item template
    bool isDeactivate = false;
    bool isCreateOnLastTruba = false;  // only on the final pipe of a fixed-height tower
    bool isHideOnMoveUp = false;
    bool isHideOnMoveDown = false;
    int countNeed = 0;                // 0 or less: no quota
    glm::vec2 minMaxStartStep{0.0f};  // (0, 0): the first step comes from minMaxStep
    glm::vec2 minMaxStep{0.0f};
    int minTrubaSize = 5;  // the lowest pipe height that takes this kind
    int nextStep = 0;
    int counterStep = 0;
    int countCreated = 0;

    StructFishka() = default;
    // A record for a template: everything cleared, the lowest pipe height 5.
    explicit StructFishka(px::AssetRef templateName) : fishka(std::move(templateName)) {}

    // Restarts the step counter and draws the first step.
    void calculateStartStep();
    // Books one placed item: restarts the counter, draws the next step, counts the quota.
    void create();

    bool isDueOnStepScheme() const {
        return !isDeactivate && !isCreateOnLastTruba && counterStep >= nextStep;
    }
};

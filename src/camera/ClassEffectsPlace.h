#pragma once
#include "platform/scene/Behaviour.h"

// The object under which items' pick-up effects and flying stars are placed (static
// EffectsPlace).
class ClassEffectsPlace : public px::Behaviour {
    PX_BEHAVIOUR(ClassEffectsPlace, px::Behaviour)
public:
    static ClassEffectsPlace* EffectsPlace;
    void awake() override;
    void onDestroy() override;
};

#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

// The pedestal under the first level of a group, in that group's colour.
class ClassPedistal : public px::Behaviour {
    PX_BEHAVIOUR(ClassPedistal, px::Behaviour)
public:
    std::vector<px::Material> materials;

    void awake() override;
    void activate(int numMat);
    void deactivate();
};

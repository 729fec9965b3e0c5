#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

// A cube of the background wall: on a STANDART device it wears its richer materials.
class ClassBaseCubFon : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseCubFon, px::Behaviour)
public:
    bool isRndMat = false;
    std::vector<px::Material> matsHigh;

    // Puts matsHigh on the cube's renderer (nothing when there are none).
    void setHighMaterials();
};

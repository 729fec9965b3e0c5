#pragma once

#include "platform/scene/Behaviour.h"

namespace px {
class WorldText;
}

// One floor of a house beside a track, with its number written on it twice (one label for
// each side the camera may look from).
class ClassEtazh : public px::Behaviour {
    PX_BEHAVIOUR(ClassEtazh, px::Behaviour)
public:
    int indInArray = 0;
    px::Handle<px::WorldText> textNum1;
    px::Handle<px::WorldText> textNum2;

    void initOnLevel(int numEtazh);
};

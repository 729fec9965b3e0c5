#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

class ClassTrubaJumper;

// On a level template: the track is mixed from the tracks of these jumpers, one part of the
// height after another; the first jumper is the one built.
class ClassMixTrack : public px::Behaviour {
    PX_BEHAVIOUR(ClassMixTrack, px::Behaviour)
public:
    std::vector<px::Handle<ClassTrubaJumper>> arrJumpers;
    float height = 0.0f;
};

#pragma once
#include "platform/scene/Behaviour.h"

class ClassTrubaJumper;

// Holds a reference to a jumper for scene data; it does nothing.
class ClassLinkJumper : public px::Behaviour {
    PX_BEHAVIOUR(ClassLinkJumper, px::Behaviour)
public:
    px::Handle<ClassTrubaJumper> jumper;
};

#pragma once

#include "platform/scene/Behaviour.h"

class ClassCreatorTrubsRnd;
class ClassFinishHouse;
class ClassRychag;
class ClassTrubaJumper;

// The finished house with its win lever, hidden until the column's last track is stacked and
// then stood on top of that track.
class ClassHouseActivating : public px::Behaviour {
    PX_BEHAVIOUR(ClassHouseActivating, px::Behaviour)
public:
    px::Handle<ClassFinishHouse> house;
    px::Handle<ClassRychag> rychag;

    void deactivate();
    void placeHouse(ClassTrubaJumper* jumper, int groupNum);

private:
    void giveHouseToLever(ClassCreatorTrubsRnd& track);
};

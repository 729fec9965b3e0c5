#include "scenario/ClassHouseActivating.h"

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTrubaJumper.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "scenario/ClassFinishHouse.h"
#include "track/ClassRychag.h"

PX_REGISTER(ClassHouseActivating) {
    PX_FIELD(house);
    PX_FIELD(rychag);
    PX_OP(deactivate);
}

void ClassHouseActivating::deactivate() {
    object()->setActive(false);
}

void ClassHouseActivating::placeHouse(ClassTrubaJumper* jumper, int groupNum) {
    ClassCreatorTrubsRnd* track = jumper ? jumper->track.get() : nullptr;
    if (!track) {
        px::logWarning("ClassHouseActivating", "placeHouse", "problem",
                       "no track on the jumper; the house stays hidden");
        return;
    }
    object()->setActive(true);
    px::Object* formerParent = object()->parent();
    object()->setParent(track->object(), false);
    object()->setLocalPosition(glm::vec3(0.0f));
    const float height = track->needHeight;
    if (ClassRychag* lever = rychag.get()) {
        glm::vec3 position = lever->object()->localPosition();
        position.y = height + lever->width * 0.5f;
        lever->object()->setLocalPosition(position);
    }
    giveHouseToLever(*track);
    // Back under its own parent, where it stays when the track is taken down after the win.
    object()->setParent(formerParent, true);
    if (ClassFinishHouse* building = house.get())
        building->activate(height, groupNum);
}

// The lever that wins the house lights this house: its own lever, or the one the last level's
// track carries on its top when the house has none of its own.
void ClassHouseActivating::giveHouseToLever(ClassCreatorTrubsRnd& track) {
    ClassRychag* lever = rychag.get();
    if (!lever)
        lever = track.object()->getBehaviourInChildren<ClassRychag>(true);
    if (lever)
        lever->house = house;
}

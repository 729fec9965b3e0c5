/*
 * Places the star top by listening for LEVEL_TRACK_CREATED from start until onDestroy, and passes
 * two calls on: activate goes to the small lever, activateLampRoof to the roof lamp as a message
 * by name. Either call does nothing when its handle is empty.
 */
#include "track/ClassStarTop.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/scene/Object.h"
#include "track/ClassTopRychag.h"

PX_REGISTER(ClassStarTop) {
    PX_FIELD(effect);
    PX_FIELD(isTaked);
    PX_FIELD(contactOnRoof);
    PX_FIELD(topRychag);
    PX_FIELD(roofLamp);
    PX_OP(activate);
    PX_OP(activateLampRoof);
}

void ClassStarTop::start() {
    Super::start();
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->addCallback(ClassEventsName::LEVEL_TRACK_CREATED, this,
                         &ClassStarTop::LEVEL_TRACK_CREATED);
}

void ClassStarTop::onDestroy() {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::LEVEL_TRACK_CREATED, this,
                            &ClassStarTop::LEVEL_TRACK_CREATED);
    Super::onDestroy();
}

// The current track is the column's; a scene without a column places the star top on the track
// that was just built.
void ClassStarTop::LEVEL_TRACK_CREATED(px::Behaviour* creator) {
    ClassCreatorTrubsRnd* track = nullptr;
    if (ClassComplexManager* column = ClassComplexManager::ComplexManager)
        track = column->currentTrack.get();
    if (!track)
        track = dynamic_cast<ClassCreatorTrubsRnd*>(creator);
    // With neither a current track in the column nor a sender of the track type, the star top
    // stays where it was.
    if (!track)
        return;
    // A higestYPos of 105 gives a y of 100; x and z become 0.
    object()->setPosition({0.0f, track->higestYPos - kBelowTop, 0.0f});
}

void ClassStarTop::activate() {
    if (ClassTopRychag* lever = topRychag.get())
        lever->activate();
}

void ClassStarTop::activateLampRoof() {
    if (px::Object* lamp = roofLamp.get())
        lamp->sendMessage("activate");
}

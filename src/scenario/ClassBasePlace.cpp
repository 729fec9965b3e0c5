#include "scenario/ClassBasePlace.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"

ClassBasePlace* ClassBasePlace::BasePlace = nullptr;

PX_REGISTER(ClassBasePlace) {
    PX_FIELD(limitLookIntroMode);
    PX_FIELD(limitsLookUpMode);
    PX_FIELD(limitsLookDownMode);
    PX_FIELD(limitLookIntroDMode);
    PX_FIELD(limitsLook);
    PX_FIELD(isNeedActivate);
}

void ClassBasePlace::awake() {
    BasePlace = this;
}

// The place fits itself to the level as soon as the level's first track is built: nothing else
// in the level flow knows which place the level is set in.
void ClassBasePlace::start() {
    if (NotificationCenter* bus = NotificationCenter::GetI()) {
        bus->addCallback(ClassEventsName::LEVEL_TRACK_CREATED, this,
                         &ClassBasePlace::LEVEL_TRACK_CREATED);
        isSubscribed_ = true;
    }
}

void ClassBasePlace::onDestroy() {
    if (isSubscribed_)
        if (NotificationCenter* bus = NotificationCenter::GetI())
            bus->removeCallback(ClassEventsName::LEVEL_TRACK_CREATED, this,
                                &ClassBasePlace::LEVEL_TRACK_CREATED);
    isSubscribed_ = false;
    if (BasePlace == this)
        BasePlace = nullptr;
}

void ClassBasePlace::setLimitsLook(Limits limits) {
    limitsLook = limits;
}

void ClassBasePlace::activate(px::Behaviour*) {
    isActivated_ = true;
}

void ClassBasePlace::trackBuilt(px::Behaviour*) {}

void ClassBasePlace::LEVEL_TRACK_CREATED(px::Behaviour* track) {
    if (!isActivated_)
        activate(track);
    else
        trackBuilt(track);
}

/*
 * Turns the hero's entry into a trigger volume into a named notification. start reports an unknown
 * name and may lift the volume to the track's top; onTriggerEnter then posts the event.
 */
#include "scenario/ClassTriggerHeroTouch.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassTriggerHeroTouch) {
    PX_FIELD(eventName);
    PX_FIELD(isOnTrackTop);
}

void ClassTriggerHeroTouch::start() {
    if (!isKnownEvent())
        px::logWarning("ClassTriggerHeroTouch", "start", "eventName", eventName, "then",
                       "posts nothing");
    if (!isOnTrackTop)
        return;
    if (ClassCreatorTrubsRnd* track = object()->getBehaviourInParent<ClassCreatorTrubsRnd>()) {
        glm::vec3 p = object()->position();
        // A track at y 3 with needHeight 40 puts the volume at y 43; x and z stay as placed.
        float top = track->object()->position().y + track->needHeight;
        object()->setPosition({p.x, top, p.z});
    }
}

// Only the game's own event names may be posted from scene data.
bool ClassTriggerHeroTouch::isKnownEvent() const {
    for (const std::string* name : ClassEventsName::all())
        if (*name == eventName)
            return true;
    return false;
}

void ClassTriggerHeroTouch::onTriggerEnter(px::Collider& other) {
    ClassHeroGameAnimations* h = other.object()->getBehaviourInParent<ClassHeroGameAnimations>();
    // A hero entering again, or with another collider, is the one already remembered and posts
    // nothing; a different hero posts anew.
    if (!h || lastHero.get() == h || !isKnownEvent())
        return;
    lastHero = h;
    NotificationCenter::GetI()->postNotification(eventName, this);
}

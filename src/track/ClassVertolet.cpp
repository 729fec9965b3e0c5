/*
 * Counts fixed steps in two phases, first the life and then the blinking, with isStartFlash
 * choosing between them. reloadTimeLive returns to the first phase from either one.
 */
#include "track/ClassVertolet.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassVertolet) {
    PX_FIELD(timeLive);
    PX_FIELD(timer);
    PX_FIELD(derzhatel);
    PX_FIELD(vint);
}

void ClassVertolet::fixedUpdate() {
    if (isStartFlash) {
        blink();
        return;
    }
    if (++timer == timeLive) {
        isStartFlash = true;
        timeFlash = kFlashSteps;
    }
}

void ClassVertolet::blink() {
    const int before = timeFlash--;
    // Parts toggle every fourth step: with 90 steps, at 89, 85 and so on down to 1.
    if (before % 4 == 1)
        for (px::Object* part : {derzhatel.get(), vint.get()})
            if (part)
                part->setActive(!part->activeSelf());
    if (before <= 1) {
        isStartFlash = false;
        world().destroy(object());
        setEnabled(false);
    }
}

void ClassVertolet::reloadTimeLive() {
    isStartFlash = false;
    timer = 0;
    // Blinking may have left the parts hidden, so they are switched on again.
    setPartsActive(true);
}

void ClassVertolet::setPartsActive(bool on) {
    for (px::Object* part : {derzhatel.get(), vint.get()})
        if (part)
            part->setActive(on);
}

// The event goes out whatever destroyed the object, not just when the blinking ends.
void ClassVertolet::onDestroy() {
    NotificationCenter::GetI()->postNotification(ClassEventsName::VERTOLET_PLAY_OVER, this);
    Super::onDestroy();
}

/*
 * Lights a roof lamp by playing one clip and turns its two stages into bus notifications: lampOn
 * announces the light and sounds it, and lampOnAfterPause stops the animation and announces the
 * end of the pause.
 */
#include "scenario/ClassRoofLamp.h"

#include "core/ClassSound.h"
#include "core/NotificationCenter.h"

const std::string ClassRoofLamp::ROOF_LAMPS_ON = "ROOF_LAMPS_ON";
const std::string ClassRoofLamp::ROOF_LAMPS_ON_WITHPAUSE = "ROOF_LAMPS_ON_WITHPAUSE";
const std::string ClassRoofLamp::kClip = "RoofLampOn";

PX_REGISTER(ClassRoofLamp) {
    PX_FIELD(soundlightRoofOn);
    PX_OP(activate);
    PX_OP(lampOn);
    PX_OP(lampOnAfterPause);
}

void ClassRoofLamp::activate() {
    playAnimate(kClip);
}

void ClassRoofLamp::lampOn() {
    NotificationCenter::GetI()->postNotification(ROOF_LAMPS_ON, this);
    // The sound is fetched only if none was set beforehand, and then reused.
    if (!soundlightRoofOn)
        soundlightRoofOn = ClassSound::GetSoundObject("lightRoofOn", object(), false);
    if (ClassSound* s = soundlightRoofOn.get())
        s->play(kVolume, false, false, 0);
}

void ClassRoofLamp::lampOnAfterPause() {
    stopAnimate();
    NotificationCenter::GetI()->postNotification(ROOF_LAMPS_ON_WITHPAUSE, this);
}

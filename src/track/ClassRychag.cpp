#include "track/ClassRychag.h"

#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassRychag) {
    PX_FIELD(width);
    PX_FIELD(ancor);
    PX_FIELD(contact);
    PX_FIELD(lamp);
    PX_FIELD(isActivated);
    PX_FIELD(dur);
}

void ClassRychag::start() {
    soundStartRotateElecroRychag =
        ClassSound::GetSoundObject("startRotateElecroRychag", object(), false);
    soundlightRoofOn = ClassSound::GetSoundObject("lightRoofOn", object(), false);
}

void ClassRychag::onCollisionEnter(const px::Collision&) {
    if (isActivated)
        return;
    isActivated = true;
    startSwing();
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_TOUCH_RYCHAG, this);
}

void ClassRychag::startSwing() {
    if (px::Object* pivot = ancor.get()) {
        px::TweenOptions swing;
        swing.ease = px::Ease::InCubic;
        px::Tweens::rotateLocalBy(pivot, {-180.0f, 0.0f, 0.0f}, kSwingSeconds, swing);
    }
    if (ClassSound* s = soundStartRotateElecroRychag.get())
        s->play(1.2f, false, false, 0);
}

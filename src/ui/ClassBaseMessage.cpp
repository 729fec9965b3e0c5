/*
 * Takes a message through opening and closing. show activates the object and keeps the callback,
 * waitToOpen counts the pause and starts the show animation, and stopOnShow announces the open
 * message; close starts the other animation, and stopOnClose runs the callback, posts the event
 * and puts the object away. A message can also open itself on a bus event named in its data,
 * unless profi mode is on.
 */
#include "ui/ClassBaseMessage.h"

#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "modes/ClassLevelManagerRnd.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassBaseMessage) {
    PX_FIELD(pauseForStartOpen);
    PX_FIELD(isActivated);
    PX_FIELD(isDestroyOnClose);
    PX_FIELD(isShowOnEvent);
    PX_FIELD(EVENT_FOR_SHOW);
    PX_FIELD(messageText);
    PX_FIELD(messageField);
    PX_FIELD(showObjectOnShow);
    PX_FIELD(hideObjectOnHide);
    PX_FIELD(nameFuncShow);
    PX_FIELD(nameFuncClose);
    PX_OP(close);
    PX_OP(stopOnClose);
    PX_OP(stopOnShow);
}

namespace {
void setAllActive(const std::vector<px::Handle<px::Object>>& objects, bool active) {
    for (const px::Handle<px::Object>& handle : objects)
        if (px::Object* o = handle.get())
            o->setActive(active);
}
}  // namespace

void ClassBaseMessage::start() {
    Super::start();
    stopAnimate();
    if (isShowOnEvent && !EVENT_FOR_SHOW.empty())
        NotificationCenter::GetI()->addCallback(EVENT_FOR_SHOW, this,
                                                &ClassBaseMessage::eventForShow);
}

void ClassBaseMessage::onDestroy() {
    // isShowOnEvent is not looked at here, so removal is also asked for when start never
    // subscribed or the event has already come.
    if (!EVENT_FOR_SHOW.empty())
        NotificationCenter::GetI()->removeCallback(EVENT_FOR_SHOW, this,
                                                   &ClassBaseMessage::eventForShow);
    action = {};
    Super::onDestroy();
}

void ClassBaseMessage::eventForShow(px::Behaviour*) {
    // Unsubscribing comes before the mode test, so the first event uses up the subscription even
    // when profi mode keeps the message hidden.
    NotificationCenter::GetI()->removeCallback(EVENT_FOR_SHOW, this,
                                               &ClassBaseMessage::eventForShow);
    // The hints keep out of the way of a player who chose the quarter flow's profi mode.
    if (!IsProfiMode())
        show({});
}

// With no level manager present the answer is false, so the message is shown.
bool ClassBaseMessage::IsProfiMode() {
    const ClassLevelManagerRnd* manager = ClassLevelManagerRnd::LevelManagerRnd;
    return manager && manager->isModeProfi;
}

void ClassBaseMessage::show(callback funcOnClose) {
    object()->setActive(true);
    action = std::move(funcOnClose);
    isActivated = true;
    // The animation is not played straight from show, because a start that ran afterwards would
    // stop it again.
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassBaseMessage::waitToOpen});
}

// Waits max(1, pauseForStartOpen) fixed steps in all; the pause is used up, so a message shown
// again opens after one step.
void ClassBaseMessage::waitToOpen() {
    // The test sees the value before the decrement. A pause of 3 is read as 3, 2 and 1 on
    // successive steps, so the animation starts on the third; 0 or 1 starts it on the first.
    if (pauseForStartOpen-- >= 2) {
        ClassDelay::delayFramesCallBack(this, 1, {this, &ClassBaseMessage::waitToOpen});
        return;
    }
    playAnimate(nameFuncShow);
}

void ClassBaseMessage::stopOnShow() {
    stopAnimate();
    ClassSound::InitAndPlay("take", 0.6f, true, false, 0);
    setAllActive(hideObjectOnHide, true);
    NotificationCenter::GetI()->postNotification(ClassEventsName::HINT_SHOWED, this);
}

void ClassBaseMessage::close() {
    setAllActive(showObjectOnShow, false);
    playAnimate(nameFuncClose);
}

void ClassBaseMessage::stopOnClose() {
    stopAnimate();
    // Taken out first: a callback that shows the message again keeps its new one.
    callback done = std::move(action);
    action = {};
    done();
    NotificationCenter::GetI()->postNotification(ClassEventsName::HINT_CLOSED, this);
    object()->setActive(false);
    // With isDestroyOnClose off the object is only deactivated, and a later show can open it
    // again.
    if (isDestroyOnClose)
        world().destroy(object());
}

#include "ui/ClassBaseMessage.h"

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
constexpr float kTakeVolume = 0.6f;
}

void ClassBaseMessage::start() {
    Super::start();
    stopAnimate();
    if (isShowOnEvent)
        subscribeShowEvent(true);
}

void ClassBaseMessage::onDestroy() {
    subscribeShowEvent(false);
    action = nullptr;
    Super::onDestroy();
}

void ClassBaseMessage::subscribeShowEvent(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus || EVENT_FOR_SHOW.empty() || isOn == isShowSubscribed_)
        return;
    isShowSubscribed_ = isOn;
    if (isOn)
        bus->addCallback(EVENT_FOR_SHOW, this, &ClassBaseMessage::showOnEvent);
    else
        bus->removeCallback(EVENT_FOR_SHOW, this, &ClassBaseMessage::showOnEvent);
}

bool ClassBaseMessage::isProfiMode() {
    const ClassLevelManagerRnd* manager = ClassLevelManagerRnd::LevelManagerRnd;
    return manager && manager->isModeProfi;
}

void ClassBaseMessage::showOnEvent(px::Behaviour*) {
    subscribeShowEvent(false);
    if (!isProfiMode())
        show(nullptr);
}

void ClassBaseMessage::show(callback funcOnClose) {
    object()->setActive(true);
    action = std::move(funcOnClose);
    isActivated = true;
    startRoutine(waitAndOpen());
}

// At least one fixed step, then pauseForStartOpen steps in all (the count is used up).
px::Routine ClassBaseMessage::waitAndOpen() {
    co_await px::nextFixedStep();
    while (pauseForStartOpen-- >= 2)
        co_await px::nextFixedStep();
    if (player())
        playAnimate(nameFuncShow);
    else
        stopOnShow();
}

void ClassBaseMessage::stopOnShow() {
    stopAnimate();
    ClassSound::InitAndPlay("take", kTakeVolume, true, false, 0);
    for (const auto& o : hideObjectOnHide)
        if (px::Object* obj = o.get())
            obj->setActive(true);
    post(ClassEventsName::HINT_SHOWED);
}

void ClassBaseMessage::close() {
    for (const auto& o : showObjectOnShow)
        if (px::Object* obj = o.get())
            obj->setActive(false);
    if (player())
        playAnimate(nameFuncClose);
    else
        stopOnClose();
}

void ClassBaseMessage::stopOnClose() {
    stopAnimate();
    // The callback may destroy this message: it runs on a copy, and the message goes on only
    // while it lives.
    px::Handle<ClassBaseMessage> self(this);
    callback onClosed = action;
    onClosed();
    if (!self)
        return;
    post(ClassEventsName::HINT_CLOSED);
    object()->setActive(false);
    if (isDestroyOnClose)
        world().destroy(object());
}

void ClassBaseMessage::post(const std::string& event) {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(event, this);
}

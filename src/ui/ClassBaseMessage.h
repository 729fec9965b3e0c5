#pragma once
#include <string>
#include <vector>

#include "core/ClassBaseAnimation.h"
#include "platform/scene/Callback.h"

namespace px {
class Text;
}

// A small message over the level, shown and closed by named animations whose ends call back
// (stopOnShow, stopOnClose). It may show itself when an event of the bus is posted. Every
// message tells the bus when it is up (HINT_SHOWED) and when it has gone (HINT_CLOSED).
class ClassBaseMessage : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassBaseMessage, ClassBaseAnimation)
public:
    using callback = px::Callback;

    callback action;
    int pauseForStartOpen = 0;
    bool isActivated = false;
    bool isDestroyOnClose = true;
    bool isShowOnEvent = false;
    std::string EVENT_FOR_SHOW;
    std::string messageText = "ТАП - cхватиться\nОТЖАТЬ - прыжок";
    px::Handle<px::Text> messageField;
    std::vector<px::Handle<px::Object>> showObjectOnShow;
    std::vector<px::Handle<px::Object>> hideObjectOnHide;
    std::string nameFuncShow = "show";
    std::string nameFuncClose = "close";

    void start() override;
    void onDestroy() override;

    virtual void close();
    virtual void stopOnClose();
    virtual void show(callback funcOnClose);
    virtual void stopOnShow();

    void showOnEvent(px::Behaviour* arg);

protected:
    // Whether the quarter flow plays its profi mode, in which hints keep out of the way.
    static bool isProfiMode();
    void post(const std::string& event);

private:
    px::Routine waitAndOpen();
    void subscribeShowEvent(bool isOn);
    bool isShowSubscribed_ = false;
};

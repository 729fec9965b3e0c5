#pragma once
#include <string>
#include <vector>

#include "core/ClassBaseAnimation.h"
#include "platform/scene/Callback.h"

namespace px {
class Text;
}

// A small animated message over the game: it opens by its show animation (after a pause counted
// in fixed steps), closes by its close animation, and says both on the bus (HINT_SHOWED,
// HINT_CLOSED) so the game flow can wait while a hint is up. The ends of the two animations call
// stopOnShow and stopOnClose.
class ClassBaseMessage : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassBaseMessage, ClassBaseAnimation)
public:
    using callback = px::Callback;

    callback action;  // called once the message has closed
    int pauseForStartOpen = 0;
    bool isActivated = false;
    bool isDestroyOnClose = true;
    bool isShowOnEvent = false;
    std::string EVENT_FOR_SHOW;
    std::string messageText = "ТАП - cхватиться\nОТЖАТЬ - прыжок";
    px::Handle<px::Text> messageField;
    std::vector<px::Handle<px::Object>> showObjectOnShow;  // hidden when closing starts
    std::vector<px::Handle<px::Object>> hideObjectOnHide;  // shown once the message is open
    std::string nameFuncShow = "show";
    std::string nameFuncClose = "close";

    void start() override;
    void onDestroy() override;
    virtual void close();
    virtual void stopOnClose();
    virtual void show(callback funcOnClose);
    virtual void stopOnShow();
    void eventForShow(px::Behaviour* sender);
    // Whether the quarter flow plays its profi mode.
    static bool IsProfiMode();

private:
    void waitToOpen();
};

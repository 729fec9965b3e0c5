#pragma once
#include <string>

#include "ui/ClassMessageTapClose.h"

// A task message: its text says how many stars are needed, in place of the mark "<N>". The text
// gets its mark back when the message closes, so it can be shown again with another number.
class ClassMessageChellenge : public ClassMessageTapClose {
    PX_BEHAVIOUR(ClassMessageChellenge, ClassMessageTapClose)
public:
    static constexpr const char* kNumberMark = "<N>";

    px::Handle<px::Text> textMessage;
    std::string startText;

    using ClassMessageTapClose::show;
    void show(callback funcOnClose, int countStarsNeed);
    void stopOnClose() override;
};

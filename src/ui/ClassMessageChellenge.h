#pragma once
#include "ui/ClassMessageTapClose.h"

// The challenge message: its text says how many stars are needed, in place of "<N>".
class ClassMessageChellenge : public ClassMessageTapClose {
    PX_BEHAVIOUR(ClassMessageChellenge, ClassMessageTapClose)
public:
    px::Handle<px::Text> textMessage;
    std::string startText;

    using ClassMessageTapClose::show;
    void show(callback funcOnClose, int countStarsNeed);
    // Puts the text with "<N>" back, so the message can be shown again with another number.
    void stopOnClose() override;
};

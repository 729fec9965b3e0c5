#pragma once
#include <string>

#include "platform/scene/Handle.h"
#include "ui/ClassPanelPause.h"

namespace px {
class Text;
}

// A pause panel that counts a score up: it opens like the pause panel, lets the game go on at
// once, and counts from the start score to the start plus the added score, a step every fixed
// step.
class ClassPanelWin : public ClassPanelPause {
    PX_BEHAVIOUR(ClassPanelWin, ClassPanelPause)
public:
    px::Handle<px::Text> textScore;

    using ClassPanelPause::show;
    void show(int startScore, int addScore, int step);
    // The line the counter writes: "--- 42 ---".
    static std::string ScoreText(int value);
    // The value shown once the count is over (or where it is now).
    int shownScore() const { return shown_; }

private:
    px::Routine countScore(int from, int to, int step);
    void writeScore(int value);
    int shown_ = 0;
};

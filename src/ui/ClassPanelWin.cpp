#include "ui/ClassPanelWin.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassPanelWin) {
    PX_FIELD(textScore);
}

std::string ClassPanelWin::ScoreText(int value) {
    return "--- " + std::to_string(value) + " ---";
}

void ClassPanelWin::show(int startScore, int addScore, int step) {
    ClassPanelPause::show({});
    // The score counts while the game goes on behind it.
    resumeGame();
    const int end = startScore + std::max(addScore, 0);
    writeScore(startScore);
    stopAllRoutines();
    startRoutine(countScore(startScore, end, step));
}

// A step of nothing or less would never arrive: the count then shows the end at once.
px::Routine ClassPanelWin::countScore(int from, int to, int step) {
    int value = from;
    while (value < to) {
        co_await px::nextFixedStep();
        value = step > 0 ? std::min(value + step, to) : to;
        writeScore(value);
    }
}

void ClassPanelWin::writeScore(int value) {
    shown_ = value;
    if (px::Text* text = textScore.get())
        text->setText(ScoreText(value));
}

/*
 * Starts the stars of a row at growing delays and schedules one callback for the end of the row.
 */
#include "modes/ClassStarsInWin.h"

#include <algorithm>

#include "core/ClassDelay.h"
#include "core/ClassSound.h"
#include "modes/ClassStarGetedInPanel.h"

PX_REGISTER(ClassStarsInWin) {
    PX_FIELD(arrStars);
    PX_FIELD(delayStartShow);
    PX_FIELD(delayEveryNextShow);
    PX_FIELD(levelUp);
}

void ClassStarsInWin::activate(int countStarsShow, px::Callback onStarShowed) {
    const int n = std::clamp(countStarsShow, 0, int(arrStars.size()));
    funcOnStarShowed = std::move(onStarShowed);
    for (int i = 0; i < n; ++i)
        if (ClassStarGetedInPanel* star = arrStars[size_t(i)].get())
            star->show(delayStartShow + float(i) * delayEveryNextShow, i % 2 == 0 ? -1 : 1);
    // With three stars and both delays at 0.35 seconds, the stars start at 0.35, 0.70 and 1.05 and
    // the callback comes at 1.75. With no stars it still comes, at 0.70.
    ClassDelay::delaySecondCallBack(this, delayStartShow + float(n + 1) * delayEveryNextShow,
                                    {this, &ClassStarsInWin::starsShowed});
}

void ClassStarsInWin::starsShowed() {
    funcOnStarShowed();
}

void ClassStarsInWin::clear() {
    for (const px::Handle<ClassStarGetedInPanel>& star : arrStars)
        if (ClassStarGetedInPanel* s = star.get())
            s->clear();
}

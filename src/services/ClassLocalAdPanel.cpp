/*
 * Draws the countdown of the local advert from the times it is given and keeps no clock of its
 * own. A press on close only sets isCloseRequested. The line and the text are each optional.
 */
#include "services/ClassLocalAdPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ClassLocalizeText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

PX_REGISTER(ClassLocalAdPanel) {
    PX_FIELD(textCountdown);
    PX_FIELD(progressLine);
    PX_OP(pressClose);
}

void ClassLocalAdPanel::pressClose() {
    isCloseRequested = true;
}

void ClassLocalAdPanel::showProgress(float showSeconds, float watchedSeconds, bool isRewarded) {
    // The watched part, held between 0 and 1: 12 of 30 seconds give 0.4. A zero length counts as
    // complete, which avoids dividing by zero.
    const float share =
        showSeconds > 0.0f ? std::clamp(watchedSeconds / showSeconds, 0.0f, 1.0f) : 1.0f;
    if (px::UIImage* line = progressLine.get())
        line->fillAmount = isRewarded ? 1.0f : share;
    px::Text* text = textCountdown.get();
    if (!text)
        return;
    if (isRewarded) {
        text->setText(ClassLocalizeText::GetText("Reward earned!"));
        return;
    }
    // Rounded up, so 17.7 seconds left read as 18, and 0 appears only once the time is up.
    const int left = int(std::ceil(std::max(0.0f, showSeconds - watchedSeconds)));
    text->setText(ClassLocalizeText::GetText("Reward in") + " " + std::to_string(left));
}

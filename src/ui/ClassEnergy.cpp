/*
 * Holds one value and shows it twice, as a fill bar and as a number; setFull(), add() and the
 * scroll all end in show(), so the two agree. start() publishes this instance through the static
 * Energy.
 */
#include "ui/ClassEnergy.h"

#include <algorithm>
#include <string>

#include "core/ClassSound.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

ClassEnergy* ClassEnergy::Energy = nullptr;

PX_REGISTER(ClassEnergy) {
    PX_FIELD(progressBar);
    PX_FIELD(textScore);
    PX_FIELD(stepScrollScore);
    PX_FIELD(displayScore);
}

void ClassEnergy::start() {
    Super::start();
    Energy = this;
    soundCounter = ClassSound::GetSoundObject("counter", object(), false);
    setFull();
}

void ClassEnergy::onDestroy() {
    // A newer bar may already have taken the static pointer, and it must keep it.
    if (Energy == this)
        Energy = nullptr;
    Super::onDestroy();
}

void ClassEnergy::setFull() {
    if (px::Text* label = textScore.get())
        label->object()->setActive(true);
    displayScore = kFull;
    show();
}

void ClassEnergy::add(int value) {
    displayScore = std::max(0, displayScore + value);
    show();
}

void ClassEnergy::startScrollTo_0() {
    if (!isActiveAndEnabled() || isChanging)
        return;
    isChanging = true;
    startRoutine(scrollTo0());
}

px::Routine ClassEnergy::scrollTo0() {
    while (displayScore > 0) {
        co_await px::nextFixedStep();
        // The step is at least 1, so the loop ends even with stepScrollScore at 0; from 1000 by 10
        // it takes 100 fixed steps.
        displayScore = std::max(0, displayScore - std::max(stepScrollScore, 1));
        show();
    }
    isChanging = false;
}

void ClassEnergy::show() {
    if (px::UIImage* bar = progressBar.get())
        bar->setFillAmount(float(displayScore) * 0.001f);
    if (px::Text* label = textScore.get())
        label->setText(std::to_string(displayScore));
}

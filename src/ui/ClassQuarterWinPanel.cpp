/*
 * Fills the win panel of a finished house: the stored numbers feed its title, mode groups and star
 * icons. The icons get their old state before the routine starts, so new stars open on top of it.
 * The mode buttons hand over to the level manager and do nothing without one.
 */
#include "ui/ClassQuarterWinPanel.h"

#include "core/ClassLocalizeText.h"
#include "core/ClassSharePrefs.h"
#include "modes/ClassLevelManagerRnd.h"
#include "modes/ClassModeGroupStarsChellenge.h"
#include "modes/ClassStarChellenge.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassQuarterWinPanel) {
    PX_FIELD(textNumLevel);
    PX_FIELD(textMode);
    PX_FIELD(arrStarsChellenge);
    PX_FIELD(arrModeGroups);
    PX_FIELD(butProfi);
    PX_FIELD(numKvartal);
    PX_FIELD(numLevelLocal);
    PX_OP(pressProfi);
    PX_OP(pressStandart);
}

void ClassQuarterWinPanel::show(int numKvartal_, int numLevelLocal_) {
    numKvartal = numKvartal_;
    numLevelLocal = numLevelLocal_;
    object()->setActive(true);
    const bool isProfi = ClassSharePrefs::LevelMode() == ClassSharePrefs::LEVEL_MODE_PROFI;
    if (px::Text* text = textNumLevel.get())
        text->text = ClassLocalizeText::GetText("House") + " " + std::to_string(numLevelLocal) +
                     " " + ClassLocalizeText::GetText("completed!");
    if (px::Text* text = textMode.get())
        text->text = ClassLocalizeText::GetText(isProfi ? "Profi" : "Standard");
    if (px::Object* profi = butProfi.get())
        profi->setActive(!isProfi);
    // Mind the order: show takes numKvartal first, while activate, showOld and showNew get
    // numLevelLocal first; a swap of two ints would compile unnoticed.
    for (const auto& group : arrModeGroups)
        if (ClassModeGroupStarsChellenge* g = group.get())
            g->activate(numLevelLocal, numKvartal);
    for (const auto& icon : arrStarsChellenge)
        if (ClassStarChellenge* star = icon.get())
            star->showOld(numLevelLocal, numKvartal);
    startRoutine(openNewStars());
}

// New stars open one by one, half a second apart.
px::Routine ClassQuarterWinPanel::openNewStars() {
    for (size_t i = 0; i < arrStarsChellenge.size(); ++i) {
        // Looked up again on each pass, since an icon may be destroyed during a wait.
        ClassStarChellenge* star = arrStarsChellenge[i].get();
        // Skipped icons cost no wait: with only the first and third marked, the third opens half a
        // second after the first.
        if (!star || !star->isWillAnimOpen)
            continue;
        star->showNew(numLevelLocal, numKvartal);
        co_await px::waitSeconds(kSecondsBetweenNewStars);
    }
}

void ClassQuarterWinPanel::pressProfi() {
    if (ClassLevelManagerRnd* manager = ClassLevelManagerRnd::LevelManagerRnd)
        manager->playAgainInMode(ClassSharePrefs::LEVEL_MODE_PROFI);
}

void ClassQuarterWinPanel::pressStandart() {
    if (ClassLevelManagerRnd* manager = ClassLevelManagerRnd::LevelManagerRnd)
        manager->playAgainInMode(ClassSharePrefs::LEVEL_MODE_STANDART);
}

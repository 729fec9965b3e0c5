/*
 * Drives the level card from scene fields alone, in one pass when the scene starts.
 */
#include "ui/ClassLevelCardDemo.h"

#include "core/ClassSharePrefs.h"
#include "ui/ClassPanelDataLevel.h"

PX_REGISTER(ClassLevelCardDemo) {
    PX_FIELD(panelDataLevel);
    PX_FIELD(numKvartal);
    PX_FIELD(numLevelLocal);
    PX_FIELD(typeLevel);
    PX_FIELD(isProfiMode);
}

void ClassLevelCardDemo::start() {
    Super::start();
    // Both store writes come before show, so a card that reads the store while opening finds this
    // type and mode.
    ClassSharePrefs::SetTypeLevel(numKvartal, numLevelLocal, typeLevel);
    ClassSharePrefs::LevelMode(isProfiMode ? ClassSharePrefs::LEVEL_MODE_PROFI
                                           : ClassSharePrefs::LEVEL_MODE_STANDART);
    if (ClassPanelDataLevel* card = panelDataLevel.get())
        card->show(numKvartal, numLevelLocal);
}

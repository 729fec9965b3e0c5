/*
 * Passes a floor's calls on to its one level icon and does nothing when the handle is empty.
 */
#include "ui/ClassEtazhHouseInSelector.h"

#include "ui/ClassLevelInSelector.h"

PX_REGISTER(ClassEtazhHouseInSelector) {
    PX_FIELD(iconLevel);
}

void ClassEtazhHouseInSelector::init(int n) {
    if (ClassLevelInSelector* icon = iconLevel.get()) {
        icon->init(n);
        // Numbered but hidden until showIconsLevel() is called.
        icon->hide();
    }
}

void ClassEtazhHouseInSelector::showIconsLevel(bool isHouseWinFull) {
    if (ClassLevelInSelector* icon = iconLevel.get())
        icon->show(isHouseWinFull);
}

void ClassEtazhHouseInSelector::hideIconsLevel() {
    if (ClassLevelInSelector* icon = iconLevel.get())
        icon->hide();
}

/*
 * Shows a level's taken stars against its total, or switches its own object off when there are
 * none to take.
 */
#include "ui/ClassStarsInLevelSelector.h"

#include <algorithm>
#include <string>

#include "core/ClassSharePrefs.h"
#include "modes/ClassStarsTakedController.h"
#include "platform/scene/Object.h"
#include "platform/ui/WorldSprite.h"
#include "platform/ui/WorldText.h"

PX_REGISTER(ClassStarsInLevelSelector) {
    PX_FIELD(textStar);
    PX_FIELD(imageStar);
}

int ClassStarsInLevelSelector::TotalStars(int level) {
    const int table = ClassStarsTakedController::tableStars(level);
    // A table value of 0 counts as no entry.
    return table != 0 ? table : ClassSharePrefs::GetAllStarsOnLevel(level);
}

void ClassStarsInLevelSelector::init(int level) {
    const int total = TotalStars(level);
    // Returning here also keeps a zero total out of the division below.
    if (total <= 0) {
        object()->setActive(false);
        return;
    }
    // An earlier init may have switched this object off.
    object()->setActive(true);
    // A level's count never shows more than the level holds.
    const int taken = std::clamp(ClassSharePrefs::GetTakedStarsOnLevel(level), 0, total);
    if (px::WorldText* text = textStar.get()) {
        text->text = std::to_string(taken) + "/" + std::to_string(total);
        text->object()->setActive(taken < total);
    }
    if (px::WorldSprite* star = imageStar.get()) {
        star->color = kYellow;
        // 3 taken of 4 fills 0.75 of the star.
        star->fillAmount = float(taken) / float(total);
    }
}

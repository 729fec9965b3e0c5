/*
 * Leads from the menu into the training or the quarters, and keeps the one-time training offer.
 * The quarter buttons store a house and a mode before they change scene, since the next scene
 * takes its choice from the store. The offer is marked as made when it is taken, not when it is
 * answered.
 */
#include "ui/ClassMenuModeEntries.h"

#include <algorithm>

#include "core/ClassSharePrefs.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "services/ClassLinksAndNavigation.h"

PX_REGISTER(ClassMenuModeEntries) {
    PX_FIELD(offerTraining);
    PX_OP(pressTraining);
    PX_OP(pressQuarters);
    PX_OP(pressQuartersProfi);
    PX_OP(pressOfferYes);
    PX_OP(pressOfferSkip);
}

void ClassMenuModeEntries::ChooseQuarter(int numKvartal, int levelMode) {
    const int count = ClassSharePrefs::GetCountHousesInKvartal(numKvartal);
    // With 5 houses of which 1 and 2 are won in full, the loop stops at 3. When all 5 are won it
    // stops at 5, and a count of 0 or 1 gives house 1.
    int house = 1;
    while (house < count &&
           ClassSharePrefs::GetStatusLevel(numKvartal, house) >= ClassSharePrefs::HOUSE_WIN_FULL)
        ++house;
    ClassSharePrefs::SetKvartalToPlay(numKvartal);
    ClassSharePrefs::SetLocalLevelToPlay(house);
    ClassSharePrefs::CurentGlobalLevel(house);
    ClassSharePrefs::LevelMode(levelMode);
}

bool ClassMenuModeEntries::TakeTrainingOffer() {
    if (ClassSharePrefs::IsTrenningOffered())
        return false;
    ClassSharePrefs::IsTrenningOffered(true);
    return true;
}

void ClassMenuModeEntries::pressTraining() {
    // A training taken from the menu counts as the offer: the first play asks no more.
    ClassSharePrefs::IsTrenningOffered(true);
    ClassLinksAndNavigation::Training();
}

void ClassMenuModeEntries::pressQuarters() {
    ChooseQuarter(1, ClassSharePrefs::LEVEL_MODE_STANDART);
    ClassLinksAndNavigation::Quarters();
}

void ClassMenuModeEntries::pressQuartersProfi() {
    ChooseQuarter(1, ClassSharePrefs::LEVEL_MODE_PROFI);
    ClassLinksAndNavigation::Quarters();
}

bool ClassMenuModeEntries::offerTrainingOnce() {
    px::Object* offer = offerTraining.get();
    // The object is tested first: with no question to show, TakeTrainingOffer is not called and
    // the offer stays unused in the store.
    if (!offer || !TakeTrainingOffer())
        return false;
    offer->setActive(true);
    return true;
}

void ClassMenuModeEntries::pressOfferYes() {
    if (px::Object* offer = offerTraining.get())
        offer->setActive(false);
    ClassLinksAndNavigation::Training();
}

void ClassMenuModeEntries::pressOfferSkip() {
    if (px::Object* offer = offerTraining.get())
        offer->setActive(false);
    ClassLinksAndNavigation::AllLevels(true);
}

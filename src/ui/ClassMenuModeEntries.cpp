#include "ui/ClassMenuModeEntries.h"

#include <algorithm>

#include "core/ClassSharePrefs.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

const std::string ClassMenuModeEntries::SCENE_TRAINING = "Training";
const std::string ClassMenuModeEntries::SCENE_QUARTERS = "Quarters";

PX_REGISTER(ClassMenuModeEntries) {
    PX_FIELD(offerTraining);
    PX_FIELD(scenePlay);
    PX_OP(pressTraining);
    PX_OP(pressQuarters);
    PX_OP(pressQuartersProfi);
    PX_OP(pressPlay);
    PX_OP(pressOfferYes);
    PX_OP(pressOfferSkip);
}

void ClassMenuModeEntries::ChooseQuarter(int numKvartal, int levelMode) {
    const int count = ClassSharePrefs::GetCountHousesInKvartal(numKvartal);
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

void ClassMenuModeEntries::load(const std::string& scene) {
    world().loadScene(scene);
}

void ClassMenuModeEntries::pressTraining() {
    // A training taken from the menu counts as the offer: the first play asks no more.
    ClassSharePrefs::IsTrenningOffered(true);
    load(SCENE_TRAINING);
}

void ClassMenuModeEntries::pressQuarters() {
    ChooseQuarter(1, ClassSharePrefs::LEVEL_MODE_STANDART);
    load(SCENE_QUARTERS);
}

void ClassMenuModeEntries::pressQuartersProfi() {
    ChooseQuarter(1, ClassSharePrefs::LEVEL_MODE_PROFI);
    load(SCENE_QUARTERS);
}

void ClassMenuModeEntries::pressPlay() {
    px::Object* offer = offerTraining.get();
    if (offer && TakeTrainingOffer()) {
        offer->setActive(true);
        return;
    }
    load(scenePlay);
}

void ClassMenuModeEntries::pressOfferYes() {
    if (px::Object* offer = offerTraining.get())
        offer->setActive(false);
    load(SCENE_TRAINING);
}

void ClassMenuModeEntries::pressOfferSkip() {
    if (px::Object* offer = offerTraining.get())
        offer->setActive(false);
    load(scenePlay);
}

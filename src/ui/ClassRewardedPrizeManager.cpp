/*
 * Publishes its instance through a static pointer and passes an earned amount on to the prize
 * show, if one is set.
 */
#include "ui/ClassRewardedPrizeManager.h"

#include "ui/ClassPrize30Stars.h"

ClassRewardedPrizeManager* ClassRewardedPrizeManager::RewardedPrizeManager = nullptr;

PX_REGISTER(ClassRewardedPrizeManager) {
    PX_FIELD(priz);
}

void ClassRewardedPrizeManager::awake() {
    RewardedPrizeManager = this;
}

void ClassRewardedPrizeManager::onDestroy() {
    // Cleared only by its own instance, so a later one stays published.
    if (RewardedPrizeManager == this)
        RewardedPrizeManager = nullptr;
}

void ClassRewardedPrizeManager::setEarnedReward(int countEarned) {
    if (ClassPrize30Stars* show = priz.get())
        show->init(countEarned, {});
}

#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassPrize30Stars;

// Hands out a prize of any size through the prize show (a reward earned elsewhere).
class ClassRewardedPrizeManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassRewardedPrizeManager, px::Behaviour)
public:
    static ClassRewardedPrizeManager* RewardedPrizeManager;

    px::Handle<ClassPrize30Stars> priz;

    void awake() override;
    void onDestroy() override;
    void setEarnedReward(int countEarned);
};

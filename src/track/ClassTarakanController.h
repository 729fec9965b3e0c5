#pragma once
#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}
class ClassCreatorTrubsRnd;

// The cockroach count of the level's interface: the share of the level's cockroaches killed and
// the kills of all play. It announces 30 % and 60 % of a level's cockroaches killed and all of
// them, each once per level, and pays one star for every twentieth kill of all play.
class ClassTarakanController : public px::Behaviour {
    PX_BEHAVIOUR(ClassTarakanController, px::Behaviour)
public:
    static constexpr int kKillsForStar = 20;

    px::Handle<px::Text> textPercent;
    px::Handle<px::Text> textAllBugsCount;
    int countHitOnLevel = 0;
    int countTotalOnLevel = 0;
    int allCount = 0;
    float percent = 0.0f;
    bool isPercentBugsKilled_30 = false;
    bool isPercentBugsKilled_60 = false;
    bool isPercentBugsKilled_100 = false;

    void start() override;
    void onDestroy() override;
    void LEVEL_TRACK_CREATED(px::Behaviour* arg);
    void TARAKAN_HIT(px::Behaviour* arg);

private:
    void showCounter(bool isShown);
    void countTotal();
    // The level's track: its cockroaches are counted again at each kill, since the level's
    // stars may add or remove some after the track announced itself.
    px::Handle<ClassCreatorTrubsRnd> track_;
    void post(const std::string& event);
    bool isSubscribed_ = false;
};

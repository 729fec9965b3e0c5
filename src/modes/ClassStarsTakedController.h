#pragma once
#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}
class ClassCreatorTrubsRnd;
class ClassTarakan;

// The stars of the level being played. At each level start it counts the cockroaches of the
// track, makes their number match the level's entry of the star table (removing or adding
// cockroaches; those of the designed route, the solution stars, are never removed), shows again
// as dead the cockroaches whose stars were taken on an earlier visit, and counts every star taken
// on screen as "taken/target".
class ClassStarsTakedController : public px::Behaviour {
    PX_BEHAVIOUR(ClassStarsTakedController, px::Behaviour)
public:
    static constexpr int kLevels = 101;
    // The stars of each of the levels 0 to 100.
    static const std::array<int, kLevels> ArrSharaStars;
    static constexpr int kStepsBeforeAllTakenSound = 40;
    static constexpr float kMinScaleForAddedStar = 2.0f;
    static constexpr int kPassesOverTakenPipes = 3;

    px::Handle<px::Text> textStars;
    px::Handle<px::Object> imageStar;
    int countCurTakedStars = 0;
    int numLevel = -1;
    int countStarsFromShareWithK = 0;
    px::Handle<ClassCreatorTrubsRnd> track;
    std::vector<px::Handle<ClassTarakan>> arrStarsOnLevel;
    bool isTakedStarsMoreExists = false;
    bool isNeedSynhronize = true;

    // The table's entry of a level; 0 outside the table.
    static int tableStars(int level);
    // Set by the star-table tool: level starts are then left alone.
    static bool IsToolActive;

    using px::Behaviour::start;
    // A level's track was built: its stars are set up, unless it is the level already counted.
    void start(int numLevel_, ClassCreatorTrubsRnd* track_, float koeffTrackHeight);
    void onDestroy() override;
    void TARAKAN_HIT(px::Behaviour* arg);

private:
    px::Object* pipeRoot() const;
    void collectStars();
    void synchronize(int found);
    void removeStars(int n);
    void addStars(int n);
    void restoreTakedStars();
    void showCounter(bool isShown);
    void updateText();
    void subscribe();
    bool isSubscribed_ = false;
};

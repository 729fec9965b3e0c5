/*
 * Holds the game's achievement and leaderboard ids, maps levels to achievements and back, and
 * hands out the game services in use. A new achievement has to be added to the list in
 * AllAchievements, the levels tried in LevelOfAchievement and the switch in achievementForLevel,
 * which must agree.
 */
#include "services/ClassGameServices.h"

#include "services/ClassLocalGameServices.h"

const std::string ClassGameServices::achievement_beat_level_10 = "achievement_beat_level_10";
const std::string ClassGameServices::achievement_beat_level_30 = "achievement_beat_level_30";
const std::string ClassGameServices::achievement_beat_level_50 = "achievement_beat_level_50";
const std::string ClassGameServices::achievement_beat_level_80 = "achievement_beat_level_80";
const std::string ClassGameServices::achievement_beat_level_100 = "achievement_beat_level_100";
const std::string ClassGameServices::leaderboard_levels_beaten = "leaderboard_levels_beaten";

namespace {
ClassGameServices* gServices = nullptr;
}

const std::string* ClassGameServices::AllAchievements(size_t& count) {
    // Built once on the first call and kept until the program ends, so the returned pointer stays
    // valid; the caller must not free it.
    static const std::string all[] = {achievement_beat_level_10, achievement_beat_level_30,
                                      achievement_beat_level_50, achievement_beat_level_80,
                                      achievement_beat_level_100};
    count = sizeof(all) / sizeof(all[0]);
    return all;
}

int ClassGameServices::LevelOfAchievement(const std::string& achievementId) {
    // Inverts achievementForLevel by trying each level: for "achievement_beat_level_50" the levels
    // 10 and 30 do not match and 50 is returned.
    for (int level : {10, 30, 50, 80, 100})
        if (achievementForLevel(level) == achievementId)
            return level;
    return 0;
}

const std::string& ClassGameServices::achievementForLevel(int level) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    switch (level) {
        case 10:
            return achievement_beat_level_10;
        case 30:
            return achievement_beat_level_30;
        case 50:
            return achievement_beat_level_50;
        case 80:
            return achievement_beat_level_80;
        case 100:
            return achievement_beat_level_100;
        default:
            return none;
    }
}

ClassGameServices& ClassGameServices::GetI() {
    static ClassLocalGameServices local;
    // Chosen on each call, so SetI takes effect from the next GetI; a reference taken earlier
    // still points to the former service.
    return gServices ? *gServices : local;
}

void ClassGameServices::SetI(ClassGameServices* services) {
    gServices = services;
}

#pragma once
#include "services/ClassGameServices.h"

// The game services of a desktop game with no platform account: the player counts as signed in
// until he signs out (remembered in the store), and each report is logged and kept in the
// preferences store (an achievement's best progress, a leaderboard's best score), so it can be
// read back, shown on the game's own board and handed to a platform later.
class ClassLocalGameServices : public ClassGameServices {
public:
    // Store keys: prefix + the identifier.
    static const std::string ACHIEVEMENT_PREFIX;
    static const std::string LEADERBOARD_PREFIX;

    static const std::string SIGNED_OUT;  // store key: 1 after the player signed out

    bool isAuthenticated() const override;
    void authenticate(Done done) override;
    void signOut() override;
    bool showAchievements() override { return false; }
    bool showLeaderboard(const std::string&) override { return false; }
    void reportProgress(const std::string& achievementId, double progress, Done done) override;
    void reportScore(const std::string& leaderboardId, long long score, Done done) override;

    // What was reported so far: progress 0 to 100, the best score (0 when none).
    static int storedProgress(const std::string& achievementId);
    static int storedScore(const std::string& leaderboardId);
};

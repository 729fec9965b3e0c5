#pragma once
#include <functional>
#include <string>

// The platform's game services as the game uses them: is the player signed in, report an
// achievement's progress, report a leaderboard score. Each report answers through its callback
// whether it went through. The game reaches the one in use through GetI; until a platform's own
// service is plugged in, that is the local stand-in (ClassLocalGameServices).
class ClassGameServices {
public:
    using Done = std::function<void(bool isSuccess)>;

    // The identifiers, under the names the game gives them.
    static const std::string achievement_beat_level_10;
    static const std::string achievement_beat_level_30;
    static const std::string achievement_beat_level_50;
    static const std::string achievement_beat_level_80;
    static const std::string achievement_beat_level_100;
    static const std::string leaderboard_levels_beaten;

    virtual ~ClassGameServices() = default;

    virtual bool isAuthenticated() const = 0;
    // Signs the local user in; the callback tells whether it worked.
    virtual void authenticate(Done done) = 0;
    virtual void signOut() = 0;
    // The platform's own screens; false when it has none (the game then shows its own board).
    virtual bool showAchievements() = 0;
    virtual bool showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void reportProgress(const std::string& achievementId, double progress, Done done) = 0;
    virtual void reportScore(const std::string& leaderboardId, long long score, Done done) = 0;

    // Every achievement, in the order of their levels.
    static const std::string* AllAchievements(size_t& count);
    // The level an achievement stands for (10, 30, 50, 80, 100); 0 for an unknown id.
    static int LevelOfAchievement(const std::string& achievementId);

    // The achievement of a won level; empty for the levels that have none.
    static const std::string& achievementForLevel(int level);

    static ClassGameServices& GetI();
    // Puts a platform's service in place (nullptr goes back to the local stand-in); the caller
    // keeps it alive while it is in use.
    static void SetI(ClassGameServices* services);
};

/*
 * Answers the game-services calls from the preferences store alone: sign-in is a flag there, and
 * each report is clamped to a whole number and kept under a prefix plus the identifier. Callbacks
 * run before the call returns, so a caller must be ready for the answer inside its own call. The
 * static readers look up the same keys and need no instance.
 */
#include "services/ClassLocalGameServices.h"

#include <algorithm>
#include <climits>

#include "platform/scene/Log.h"
#include "platform/store/PrefsStore.h"

const std::string ClassLocalGameServices::ACHIEVEMENT_PREFIX = "LOCAL_ACHIEVEMENT_";
const std::string ClassLocalGameServices::LEADERBOARD_PREFIX = "LOCAL_LEADERBOARD_";
const std::string ClassLocalGameServices::SIGNED_OUT = "LOCAL_SIGNED_OUT";

namespace {
// Only the best value stays: a report never lowers what was reported before.
// A store that runs in memory (no data folder, a full disk) still keeps the report for this
// run: the report counts as made when the best value reads back.
bool keepBest(const std::string& key, int value) {
    px::PrefsStore& store = px::PrefsStore::current();
    // A missing key reads as 0, so a first report of 0 writes nothing and still counts as made.
    // With 40 stored, a report of 25 leaves 40 and also succeeds.
    if (value > store.getInt(key, 0))
        store.setInt(key, value);
    return store.getInt(key, 0) >= value;
}
}  // namespace

bool ClassLocalGameServices::isAuthenticated() const {
    // Without a stored flag the read gives 0, so a new player counts as signed in.
    return px::PrefsStore::current().getInt(SIGNED_OUT, 0) != 1;
}

void ClassLocalGameServices::authenticate(Done done) {
    px::PrefsStore::current().setInt(SIGNED_OUT, 0);
    px::logInfo("ClassLocalGameServices", "authenticate", "signedIn", true);
    if (done)
        done(true);
}

void ClassLocalGameServices::signOut() {
    px::PrefsStore::current().setInt(SIGNED_OUT, 1);
    px::logInfo("ClassLocalGameServices", "signOut", "signedIn", false);
}

void ClassLocalGameServices::reportProgress(const std::string& achievementId, double progress,
                                            Done done) {
    // The fraction is cut, not rounded: 99.9 is kept as 99, while 120 becomes 100.
    const int value = int(std::clamp(progress, 0.0, 100.0));
    // An empty identifier is refused before the store is touched, or its value would land under
    // the bare prefix.
    const bool ok = !achievementId.empty() && keepBest(ACHIEVEMENT_PREFIX + achievementId, value);
    px::logInfo("ClassLocalGameServices", "reportProgress", "achievement", achievementId,
                "progress", value, "stored", ok);
    if (done)
        done(ok);
}

void ClassLocalGameServices::reportScore(const std::string& leaderboardId, long long score,
                                         Done done) {
    // Clamped before narrowing to int: 3000000000 becomes INT_MAX instead of wrapping, and -5
    // becomes 0.
    const int value = int(std::clamp<long long>(score, 0, INT_MAX));
    const bool ok = !leaderboardId.empty() && keepBest(LEADERBOARD_PREFIX + leaderboardId, value);
    px::logInfo("ClassLocalGameServices", "reportScore", "leaderboard", leaderboardId, "score",
                value, "stored", ok);
    if (done)
        done(ok);
}

int ClassLocalGameServices::storedProgress(const std::string& achievementId) {
    return px::PrefsStore::current().getInt(ACHIEVEMENT_PREFIX + achievementId, 0);
}

int ClassLocalGameServices::storedScore(const std::string& leaderboardId) {
    return px::PrefsStore::current().getInt(LEADERBOARD_PREFIX + leaderboardId, 0);
}

/*
 * Keeps the star total and the statuses of the star challenges in the store. Changes by a count go
 * through addStar, which rereads the total, limits it and calls save; save writes it and then
 * tells the listeners. The challenge statuses take a separate path and leave the total alone.
 */
#include "modes/ClassStarsManager.h"

#include <algorithm>
#include <climits>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"

ClassStarsManager& ClassStarsManager::GetI() {
    static ClassStarsManager instance;
    return instance;
}

ClassStarsManager::ClassStarsManager() {
    reload();
}

void ClassStarsManager::reload() {
    // A negative stored value is read as an empty wallet.
    starsCount = std::max(0, ClassSharePrefs::AllStarsCount());
}

int ClassStarsManager::allCount() {
    reload();
    return starsCount;
}

void ClassStarsManager::addStar(int count) {
    reload();
    // A wallet that somehow reached the top stays there rather than wrapping to a debt.
    const long long sum = static_cast<long long>(starsCount) + count;
    // The sum is made in a wider type, so INT_MAX plus 1 stays at INT_MAX, and 3 minus 5 gives 0.
    starsCount = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
    save();
}

void ClassStarsManager::minusStars(int count) {
    // A count of zero or less takes nothing, though the total is still stored and announced.
    addStar(count > 0 ? -count : 0);
}

void ClassStarsManager::deleteAll() {
    starsCount = 0;
    save();
}

void ClassStarsManager::save() {
    ClassSharePrefs::AllStarsCount(starsCount);
    // Posted after the store is written, so a listener that calls allCount reads the new total.
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::STARS_COUNT_CHANGES);
}

void ClassStarsManager::getStarChellenge(int ID_Challenge, int numLevelLocal, int numKvartal,
                                         int levelMode) {
    const int status = ClassSharePrefs::GetStatusStarChallengeGeted(ID_Challenge, numLevelLocal,
                                                                    numKvartal, levelMode);
    // Only the status moves on here; no star is paid.
    const int next = status == ClassSharePrefs::STAR_NOT_GETED ? ClassSharePrefs::STAR_GETED_NEW
                                                               : ClassSharePrefs::STAR_GETED_AGAIN;
    ClassSharePrefs::SetStarChallengeGeted(ID_Challenge, numLevelLocal, numKvartal, levelMode,
                                           next);
}

void ClassStarsManager::setOldStatusStarGeted(int ID_Challenge, int numLevelLocal, int numKvartal,
                                              int levelMode) {
    ClassSharePrefs::SetStarChallengeGeted(ID_Challenge, numLevelLocal, numKvartal, levelMode,
                                           ClassSharePrefs::STAR_GETED_OLD);
}

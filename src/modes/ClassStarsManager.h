#pragma once

// The star wallet that spans the whole game. The total lives in the store; every read and every
// change starts from the stored total, so a reset of the progress made elsewhere (the store
// cleared, a developer button) is never undone by a stale copy here. Every change is stored at
// once and announced with STARS_COUNT_CHANGES.
class ClassStarsManager {
public:
    // The one wallet, made on first use.
    static ClassStarsManager& GetI();

    int starsCount = 0;

    // The stored total (read again each time).
    int allCount();
    void addStar(int count);
    // Never below 0.
    void minusStars(int count);
    void deleteAll();

    // A star challenge earned: new the first time, again after that.
    void getStarChellenge(int ID_Challenge, int numLevelLocal, int numKvartal, int levelMode);
    void setOldStatusStarGeted(int ID_Challenge, int numLevelLocal, int numKvartal, int levelMode);

private:
    ClassStarsManager();
    void reload();
    void save();
};

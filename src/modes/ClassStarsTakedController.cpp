/*
 * Sets up and counts the stars of a level. start collects the track's cockroaches, brings their
 * number to the target, marks the ones taken earlier as dead and only then listens for hits.
 * arrStarsOnLevel is shared by these steps: it begins as all the cockroaches found, and after the
 * restoring holds just the ones that are neither solution stars nor picked as dead. Each hit below
 * the target is stored at once, which is what the next visit restores from.
 */
#include "modes/ClassStarsTakedController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "modes/ClassStarFlyToAll.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "track/ClassBeton.h"
#include "track/ClassTarakan.h"

// Measured on every level of the game: the cockroaches each one carries.
const std::array<int, ClassStarsTakedController::kLevels> ClassStarsTakedController::ArrSharaStars =
    {0,  0,  0,  0,  0, 8,  4, 3,  3,  4,  26, 3, 3,  4,  3,  6,  4,  6, 29, 4, 15,
     3,  5,  5,  11, 6, 29, 8, 3,  0,  14, 1,  9, 8,  3,  7,  10, 6,  1, 30, 9, 3,
     4,  10, 3,  3,  7, 28, 9, 4,  15, 0,  3,  5, 4,  30, 8,  5,  3,  1, 18, 5, 8,
     4,  3,  28, 5,  7, 9,  3, 18, 8,  9,  3,  0, 30, 4,  12, 0,  12, 6, 4,  8, 0,
     15, 28, 0,  8,  0, 12, 5, 10, 12, 31, 3,  0, 0,  4,  3,  17, 22};

bool ClassStarsTakedController::IsToolActive = false;

PX_REGISTER(ClassStarsTakedController) {
    PX_FIELD(textStars);
    PX_FIELD(imageStar);
    PX_FIELD(countCurTakedStars);
    PX_FIELD(numLevel);
    PX_FIELD(countStarsFromShareWithK);
    PX_FIELD(track);
    PX_FIELD(isTakedStarsMoreExists);
    PX_FIELD(isNeedSynhronize);
}

int ClassStarsTakedController::tableStars(int level) {
    return level >= 0 && level < kLevels ? ArrSharaStars[size_t(level)] : 0;
}

void ClassStarsTakedController::start(int numLevel_, ClassCreatorTrubsRnd* track_,
                                      float koeffTrackHeight) {
    if (numLevel_ == numLevel || IsToolActive)
        return;  // the same level again (a replay keeps its count and its dead cockroaches)
    countCurTakedStars = 0;
    numLevel = numLevel_;
    countStarsFromShareWithK = 0;
    isTakedStarsMoreExists = false;
    track = track_;
    arrStarsOnLevel.clear();
    collectStars();
    const int found = int(arrStarsOnLevel.size());
    // The product is rounded down: level 5 has 8 in the table, so a coefficient of 0.7 gives 5.6
    // and a target of 5. Without synchronizing, the target is simply what the track holds.
    countStarsFromShareWithK =
        isNeedSynhronize ? int(std::floor(float(tableStars(numLevel)) * koeffTrackHeight)) : found;
    if (isNeedSynhronize && countStarsFromShareWithK != found)
        synchronize(found);
    // The synchronizing has already run, so a level with a target of 0 has had its surplus removed
    // where possible. A subscription kept from an earlier level changes nothing here, as 0 taken
    // already meets the target.
    if (countStarsFromShareWithK <= 0) {
        showCounter(false);
        return;
    }
    showCounter(true);
    // Must come before updateText, since it sets both the taken count and the flag behind the
    // "(!)" mark.
    restoreTakedStars();
    updateText();
    subscribe();
}

px::Object* ClassStarsTakedController::pipeRoot() const {
    const ClassCreatorTrubsRnd* t = track.get();
    if (!t)
        return nullptr;
    return t->TRUBA.get() ? t->TRUBA.get() : t->object();
}

void ClassStarsTakedController::collectStars() {
    px::Object* root = pipeRoot();
    if (!root)
        return;
    int index = 0;
    for (ClassTarakan* tarakan : root->getBehavioursInChildren<ClassTarakan>(true)) {
        // The number is the cockroach's place in the search order. Taken solution stars are stored
        // under it and found by it on the next visit, so the order must stay the same between
        // visits, and the numbering must come before anything is removed or added.
        tarakan->indexNumber = index++;
        arrStarsOnLevel.push_back(tarakan);
    }
}

void ClassStarsTakedController::synchronize(int found) {
    if (found > countStarsFromShareWithK)
        removeStars(found - countStarsFromShareWithK);
    else
        addStars(countStarsFromShareWithK - found);
}

void ClassStarsTakedController::removeStars(int n) {
    std::vector<px::Handle<ClassTarakan>> solutions;
    std::vector<px::Handle<ClassTarakan>> others;
    for (const px::Handle<ClassTarakan>& t : arrStarsOnLevel)
        if (t)
            (t->isSolution ? solutions : others).push_back(t);
    // It is all or nothing: with 10 found, a target of 5 and only 3 outside the solution, none is
    // removed and the surplus stays on the track.
    if (int(others.size()) < n) {
        px::logWarning("ClassStarsTakedController", "removeStars", "problem",
                       "НЕВОЗМОЖНАЯ СИТУАЦИЯ: нельзя удалить больше звезд чем их есть в массиве!!",
                       "need", n, "removable", others.size());
    } else {
        px::Random& random = px::Random::generation();
        for (int i = 0; i < n; ++i) {
            const size_t pick = size_t(random.range(0, int(others.size())));
            world().destroy(others[pick]->object());
            // A picked cockroach leaves the list at once, so it can't be picked twice.
            others.erase(others.begin() + long(pick));
        }
    }
    // The list is rebuilt without the destroyed ones, solution stars first. The index numbers keep
    // their values from collectStars and so no longer match the positions in the list.
    arrStarsOnLevel = solutions;
    arrStarsOnLevel.insert(arrStarsOnLevel.end(), others.begin(), others.end());
}

void ClassStarsTakedController::addStars(int n) {
    const ClassCreatorTrubsRnd* t = track.get();
    const ClassCreatorFishkasRnd* placer = t ? t->creatorFishkasRnd.get() : nullptr;
    px::Object* root = pipeRoot();
    if (!placer || !root || placer->starStructFishka.fishka.empty()) {
        px::logWarning("ClassStarsTakedController", "addStars", "problem",
                       "no cockroach kind to add stars with", "missing", n);
        return;
    }
    std::vector<ClassBeton*> betons = root->getBehavioursInChildren<ClassBeton>(true);
    // Pipes found last in the search get their added stars first.
    std::reverse(betons.begin(), betons.end());
    int added = 0;
    int nextIndex = int(arrStarsOnLevel.size());
    auto addOn = [&](ClassBeton& beton) {
        ClassTarakan* tarakan =
            dynamic_cast<ClassTarakan*>(beton.createAndPlace(placer->starStructFishka));
        // A pipe that yields no cockroach isn't counted, so the loops below go on to the next
        // pipe.
        if (!tarakan)
            return;
        tarakan->isStatic = true;
        // Numbered after the cockroaches the track was built with, so a solution star's
        // number never names one of these.
        tarakan->indexNumber = nextIndex++;
        arrStarsOnLevel.push_back(tarakan);
        ++added;
    };
    auto isTall = [](const ClassBeton& beton) {
        return beton.object()->localScale().y >= kMinScaleForAddedStar;
    };
    // The first round uses only tall pipes that hold no ClassFishka yet, one star on each.
    for (ClassBeton* beton : betons)
        if (added < n && isTall(*beton) &&
            !beton->object()->getBehaviourInChildren<ClassFishka>(true))
            addOn(*beton);
    // If that wasn't enough, tall pipes are used whatever they hold, one star per pipe in each
    // pass. With 5 tall pipes of which 4 were free, at most 4 + 15 = 19 stars can be added.
    for (int pass = 0; pass < kPassesOverTakenPipes && added < n; ++pass)
        for (ClassBeton* beton : betons)
            if (added < n && isTall(*beton))
                addOn(*beton);
    if (added < n)
        px::logWarning("ClassStarsTakedController", "addStars", "problem",
                       "... НЕКУДА ДОБАВИТЬ!!!!!!!!!!!!!!! ", "missing", n - added);
}

void ClassStarsTakedController::restoreTakedStars() {
    int c = ClassSharePrefs::GetTakedStarsOnLevel(numLevel);
    // What was taken before never counts for more than the level holds.
    c = std::min(c, countStarsFromShareWithK);
    // The counter takes the whole stored number, while c goes on as the number of cockroaches
    // still to be shown dead. With 5 taken, one of them solution star 0, that one dies by its
    // number and 4 others are picked at random.
    countCurTakedStars = c;
    // Solution stars are restored exactly, by number, and only the numbers 0 and 1 are looked up.
    for (int ind = 0; ind < 2; ++ind) {
        if (ClassSharePrefs::GetTakedSolutionStar(numLevel, ind) != 1)
            continue;
        auto it = std::find_if(
            arrStarsOnLevel.begin(), arrStarsOnLevel.end(),
            [ind](const px::Handle<ClassTarakan>& t) { return t && t->indexNumber == ind; });
        if (it == arrStarsOnLevel.end()) {
            px::logWarning(
                "ClassStarsTakedController", "restoreTakedStars", "problem",
                "НЕТ ИЗНАЧАЬНОЙ ЗВЕЗДЫ С ТАКИМ ИНДЕКСОМ ХОТЯ СКАЗАНО ЧТО ОНА БЫЛА ВЗЯТА!!! ", "ind",
                ind);
            continue;
        }
        (*it)->setDie();
        arrStarsOnLevel.erase(it);
        --c;
    }
    // The solution stars still alive leave the list before the random picks, so none of them is
    // shown as taken without a record of it.
    std::erase_if(arrStarsOnLevel,
                  [](const px::Handle<ClassTarakan>& t) { return !t || t->isSolution; });
    px::Random& random = px::Random::generation();
    while (c > 0) {
        // Fewer cockroaches than stored stars: the count stays as stored and the counter text gets
        // its mark.
        if (arrStarsOnLevel.empty()) {
            px::logWarning("ClassStarsTakedController", "restoreTakedStars", "problem",
                           "Собранных ранее звезд больше, чем должно быть на уровне!");
            isTakedStarsMoreExists = true;
            break;
        }
        const size_t pick = size_t(random.range(0, int(arrStarsOnLevel.size())));
        arrStarsOnLevel[pick]->setDie();
        arrStarsOnLevel.erase(arrStarsOnLevel.begin() + long(pick));
        --c;
    }
}

void ClassStarsTakedController::showCounter(bool isShown) {
    if (px::Text* text = textStars.get())
        text->object()->setActive(isShown);
    if (px::Object* image = imageStar.get())
        image->setActive(isShown);
}

void ClassStarsTakedController::updateText() {
    // Reads "3/8", or "3/8(!)" when more stars were stored than could be shown dead.
    if (px::Text* text = textStars.get())
        text->setText(std::to_string(countCurTakedStars) + "/" +
                      std::to_string(countStarsFromShareWithK) +
                      (isTakedStarsMoreExists ? "(!)" : ""));
}

void ClassStarsTakedController::subscribe() {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    // start comes here for each new level that has stars, so the old registration is removed
    // first; otherwise one hit could be counted several times.
    bus->removeCallback(ClassEventsName::TARAKAN_HIT, this,
                        &ClassStarsTakedController::TARAKAN_HIT);
    bus->addCallback(ClassEventsName::TARAKAN_HIT, this, &ClassStarsTakedController::TARAKAN_HIT);
    isSubscribed_ = true;
}

void ClassStarsTakedController::TARAKAN_HIT(px::Behaviour* arg) {
    auto* starFly = dynamic_cast<ClassStarFlyToAll*>(arg);
    ClassTarakan* tarakan = starFly ? starFly->star.get() : nullptr;
    // The level's count stops at its target: a star beyond it (a level with no stars, more
    // cockroaches than could be removed) still goes to the wallet but not to the level.
    if (countCurTakedStars >= countStarsFromShareWithK)
        return;
    // A hit whose cockroach is unknown or not on the solution still counts below; it just gets no
    // record by number, and the next visit picks a random cockroach for it.
    if (tarakan && tarakan->isSolution)
        ClassSharePrefs::SetTakeSolutionStar(numLevel, tarakan->indexNumber);
    ++countCurTakedStars;
    ClassSharePrefs::SetOneTakedStarOnLevel(numLevel);
    updateText();
    // The check above stops the count at the target, so this equality is met once in a level's
    // count.
    if (countCurTakedStars == countStarsFromShareWithK)
        ClassDelay::delayFramesCallBack(this, kStepsBeforeAllTakenSound, [] {
            ClassSound::InitAndPlay("achi5", 1.0f, true, false, 0);
        });
}

void ClassStarsTakedController::onDestroy() {
    if (!isSubscribed_)
        return;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::TARAKAN_HIT, this,
                            &ClassStarsTakedController::TARAKAN_HIT);
}

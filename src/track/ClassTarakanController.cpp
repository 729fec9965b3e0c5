/*
 * Turns each cockroach hit into the level's percentage and a running total of all play, which is
 * stored again at each counted hit. start loads that total and subscribes to two events: the track
 * event resets the level's numbers, and later hits recount the track, refresh both texts and post
 * the threshold events. While the level's total is zero, a hit changes nothing, not even the total
 * of all play.
 */
#include "track/ClassTarakanController.h"

#include <string>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassTarakanController) {
    PX_FIELD(textPercent);
    PX_FIELD(textAllBugsCount);
    PX_FIELD(countHitOnLevel);
    PX_FIELD(countTotalOnLevel);
    PX_FIELD(allCount);
    PX_FIELD(percent);
    PX_FIELD(isPercentBugsKilled_30);
    PX_FIELD(isPercentBugsKilled_60);
    PX_FIELD(isPercentBugsKilled_100);
}

void ClassTarakanController::start() {
    if (px::Text* text = textPercent.get())
        text->setText("");
    allCount = ClassSharePrefs::AllTarakanKilledCount();
    if (px::Text* text = textAllBugsCount.get())
        text->setText(allCount > 0 ? std::to_string(allCount) : "");
    // Without a bus isSubscribed_ stays false, so onDestroy has nothing to take back.
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    bus->addCallback(ClassEventsName::TARAKAN_HIT, this, &ClassTarakanController::TARAKAN_HIT);
    bus->addCallback(ClassEventsName::LEVEL_TRACK_CREATED, this,
                     &ClassTarakanController::LEVEL_TRACK_CREATED);
    isSubscribed_ = true;
}

// Every level counts afresh: its own cockroaches, its own thresholds. A level without
// cockroaches hides the count but keeps listening, so the next level of the scene counts again.
void ClassTarakanController::LEVEL_TRACK_CREATED(px::Behaviour* arg) {
    // A sender of another type, or none, leaves track_ empty; the total is then 0 and the counter
    // is hidden.
    track_ = dynamic_cast<ClassCreatorTrubsRnd*>(arg);
    countTotal();
    countHitOnLevel = 0;
    percent = 0.0f;
    isPercentBugsKilled_30 = false;
    isPercentBugsKilled_60 = false;
    isPercentBugsKilled_100 = false;
    if (px::Text* text = textPercent.get())
        text->setText("");
    showCounter(countTotalOnLevel > 0);
}

void ClassTarakanController::countTotal() {
    const ClassCreatorTrubsRnd* track = track_.get();
    countTotalOnLevel = track ? track->getTarakanCount() : 0;
}

void ClassTarakanController::TARAKAN_HIT(px::Behaviour*) {
    // Once the track is gone its last total stands, so a late hit is still measured against it
    // instead of against 0.
    if (track_)
        countTotal();
    if (countTotalOnLevel <= 0)
        return;  // no level with cockroaches has started yet
    // The division is done in whole numbers before the cast, so the share is rounded down: with
    // three cockroaches the hits give 33, 66 and 100. The + 1 counts this hit, which is added only
    // on the next line.
    percent = float((countHitOnLevel + 1) * 100 / countTotalOnLevel);
    ++countHitOnLevel;
    ++allCount;
    if (px::Text* text = textPercent.get())
        text->setText(std::to_string(int(percent)) + "%");
    if (px::Text* text = textAllBugsCount.get())
        text->setText(std::to_string(allCount));
    ClassSharePrefs::AllTarakanKilledCount(allCount);
    // The total of all play decides, not the level's count: a player who starts a level with 19
    // kills gets the star at its first hit.
    if (allCount % kKillsForStar == 0)
        ClassStarsManager::GetI().addStar(1);
    // One hit can pass several thresholds. The only cockroach of a level gives 100 and posts all
    // three events in this order; the first of two gives 50 and posts just the 30 event.
    if (percent >= 30.0f && !isPercentBugsKilled_30) {
        isPercentBugsKilled_30 = true;
        post(ClassEventsName::BUGS_KILLED_30);
    }
    if (percent >= 60.0f && !isPercentBugsKilled_60) {
        isPercentBugsKilled_60 = true;
        post(ClassEventsName::BUGS_KILLED_60);
    }
    if (countHitOnLevel == countTotalOnLevel && !isPercentBugsKilled_100) {
        isPercentBugsKilled_100 = true;
        post(ClassEventsName::ALL_TARAKAN_ON_LEVEL_KILLED);
    }
}

void ClassTarakanController::post(const std::string& event) {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(event, this);
}

void ClassTarakanController::showCounter(bool isShown) {
    for (px::Text* text : {textPercent.get(), textAllBugsCount.get()})
        if (text)
            text->object()->setActive(isShown);
}

void ClassTarakanController::onDestroy() {
    if (!isSubscribed_)
        return;
    if (NotificationCenter* bus = NotificationCenter::GetI()) {
        bus->removeCallback(ClassEventsName::TARAKAN_HIT, this,
                            &ClassTarakanController::TARAKAN_HIT);
        bus->removeCallback(ClassEventsName::LEVEL_TRACK_CREATED, this,
                            &ClassTarakanController::LEVEL_TRACK_CREATED);
    }
}

/*
 * Runs a training level whose task is to hit a given number of cockroaches. The level's player is
 * kept looping until the count is reached; win then pays one star, ends the loop, adds the closing
 * fragment and waits for the player to finish before the menu opens. Control arrives almost wholly
 * through notifications, and isWin_ decides how most of them are handled. The progress is mirrored
 * in gRun for the report.
 */
#include "modes/ClassTrenningController.h"

#include <array>
#include <cmath>

#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassLocalizeText.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassKoefLevelMode.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "scenario/ClassBaseLevelFragment.h"
#include "scenario/ClassLevelPlayer.h"
#include "services/ClassLinksAndNavigation.h"
#include "ui/ClassMessageChellenge.h"
#include "ui/ClassMessageTapClose.h"

ClassTrenningController* ClassTrenningController::TrenningController = nullptr;

PX_REGISTER(ClassTrenningController) {
    PX_FIELD(countStarsNeed);
    PX_FIELD(countStarsTaked);
    PX_FIELD(text);
    PX_FIELD(textNumLeft);
    PX_FIELD(image);
    PX_FIELD(removeOnWin);
    PX_FIELD(messageChellenge_start);
    PX_FIELD(messageChellenge_left);
    PX_FIELD(messageTap_win);
    PX_FIELD(fragment_OnWin);
    PX_FIELD(isShowStartMessageOnStart);
    PX_FIELD(isReplayOnLoopOver);
    PX_FIELD(isGoMenuOnOver);
    PX_OP(stopAnimate);
}

namespace {
// The report of a run tells how the training went; it is kept after the training's scene is
// gone, so a run that leaves it still reports it.
struct TrainingRun {
    bool isPlayed = false;
    int done = 0;
    int need = 0;
    bool isWin = false;
    bool isOver = false;
};
TrainingRun gRun;

// It exists for its initializer, which registers the report section. A run in which no training
// was started adds nothing to the report.
[[maybe_unused]] const bool gReportSection = [] {
    px::Report::addSection("training", [](px::ReportValue& report) {
        if (!gRun.isPlayed)
            return;
        report["trainingTasksDone"] = gRun.done;
        report["trainingTasksNeed"] = gRun.need;
        report["trainingWon"] = gRun.isWin;
        report["trainingOver"] = gRun.isOver;
    });
    return true;
}();

void postEvent(const std::string& name, px::Behaviour* arg) {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(name, arg);
}
}  // namespace

std::string ClassTrenningController::NumberClip(int left) {
    static constexpr std::array<const char*, 11> kWords = {
        "Zero", "One", "Two", "Tree", "For", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    // The words are parts of clip names, so their spelling must match the sounds: 3 gives "Tree2"
    // and 4 gives "For2". Zero and anything outside 1 to 10 give "Zero2".
    const char* word = left >= 1 && left <= 10 ? kWords[size_t(left)] : kWords[0];
    return std::string(word) + "2";
}

void ClassTrenningController::start() {
    Super::start();
    loopPlayer();
    stopAnimate();
    TrenningController = this;
    subscribe(ClassEventsName::TARAKAN_HIT, &ClassTrenningController::TARAKAN_HIT, true);
    subscribe(ClassEventsName::PLAYER_LAST_FRAGMENT_OVER,
              &ClassTrenningController::PLAYER_LAST_FRAGMENT_OVER, true);
    subscribe(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED, &ClassTrenningController::show,
              true);
    // The level's player is known only once the hero plays: it is put in its loop then.
    subscribe(ClassEventsName::HERO_CREATING_AND_READYPLAY,
              &ClassTrenningController::HERO_CREATING_AND_READYPLAY, true);
    // Rounds to the nearest whole number, and with the default rounding mode a half goes to the
    // even one: 5 at a coefficient of 0.5 is 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
    // The field is overwritten, so a second pass would scale it again. It must be done before gRun
    // and show use the number.
    countStarsNeed =
        int(std::nearbyint(ClassKoefLevelMode::KoefCountTreningNeed * float(countStarsNeed)));
    gRun = {true, countStarsTaked, countStarsNeed, false, false};
    showCounter(false);
    if (isShowStartMessageOnStart)
        show(nullptr);
}

void ClassTrenningController::onDestroy() {
    // Cleared only if it still points here, so a controller that started later keeps its place.
    if (TrenningController == this)
        TrenningController = nullptr;
    subscribe(ClassEventsName::TARAKAN_HIT, &ClassTrenningController::TARAKAN_HIT, false);
    subscribe(ClassEventsName::PLAYER_LAST_FRAGMENT_OVER,
              &ClassTrenningController::PLAYER_LAST_FRAGMENT_OVER, false);
    subscribe(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED, &ClassTrenningController::show,
              false);
    subscribe(ClassEventsName::HERO_CREATING_AND_READYPLAY,
              &ClassTrenningController::HERO_CREATING_AND_READYPLAY, false);
    subscribe(ClassEventsName::PLAYER_OVERPLAY, &ClassTrenningController::PLAYER_OVERPLAY, false);
    Super::onDestroy();
}

void ClassTrenningController::subscribe(const std::string& event,
                                        void (ClassTrenningController::*method)(px::Behaviour*),
                                        bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    if (isOn)
        bus->addCallback(event, this, method);
    else
        bus->removeCallback(event, this, method);
}

ClassLevelPlayer* ClassTrenningController::player() const {
    const ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    return manager ? manager->currentPlayer.get() : nullptr;
}

void ClassTrenningController::loopPlayer() {
    // There may be no player yet, which is why this is called both from start and when the hero is
    // ready. After the win the loop must stay off, or the closing fragment would not be the end.
    if (ClassLevelPlayer* p = player())
        if (!isWin_)
            p->setLoopMode(true);
}

void ClassTrenningController::HERO_CREATING_AND_READYPLAY(px::Behaviour*) {
    loopPlayer();
}

void ClassTrenningController::showCounter(bool isShown) {
    if (px::Object* icon = image.get())
        icon->setActive(isShown);
    if (px::Text* t = text.get())
        t->object()->setActive(isShown);
}

void ClassTrenningController::updateText() {
    if (px::Text* t = text.get())
        t->text = std::to_string(countStarsTaked) + " " + ClassLocalizeText::GetText("of") + " " +
                  std::to_string(countStarsNeed);
    if (px::Text* t = textNumLeft.get())
        t->text = std::to_string(countStarsLeft());
}

// The task shows with the first climb (or at once): its message, then the counter.
void ClassTrenningController::show(px::Behaviour*) {
    // The task is shown once. The subscription is dropped at the first call, and the flag covers
    // the case where start has already shown it.
    subscribe(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED, &ClassTrenningController::show,
              false);
    if (isTaskShown_)
        return;
    isTaskShown_ = true;
    if (ClassMessageChellenge* message = messageChellenge_start.get()) {
        // The callback holds a handle rather than the raw pointer, because the message may be gone
        // by the time it is called.
        px::Handle<ClassMessageChellenge> m(message);
        message->show(px::Callback(this,
                                   [m] {
                                       if (m)
                                           px::World::get().destroy(m->object());
                                   }),
                      countStarsNeed);
    }
    // A task shown only after the win leaves the counter hidden.
    showCounter(!isWin_);
    updateText();
}

bool ClassTrenningController::heroIsDoomed() const {
    const ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    const ClassHeroGameAnimations* h = manager ? manager->hero.get() : nullptr;
    const ClassDiedController* died = h ? h->diedController.get() : nullptr;
    return died && died->isWillDie;
}

void ClassTrenningController::TARAKAN_HIT(px::Behaviour*) {
    ++countStarsTaked;
    gRun.done = countStarsTaked;
    updateText();
    playAnimate(kAnimCounter);
    sayNumberLeft();
    // A hit by a hero about to die is counted but doesn't win. As the test is not for equality, a
    // later hit can still do it: with 5 needed and the fifth made while doomed, the sixth wins if
    // the hero is no longer doomed.
    if (countStarsTaked < countStarsNeed || heroIsDoomed())
        return;
    win();
}

void ClassTrenningController::sayNumberLeft() {
    ClassSound::InitAndPlay(NumberClip(countStarsLeft()), kNumberVolume, true, false, 0);
}

void ClassTrenningController::win() {
    // Dropped first, so further hits can't win again and pay a second star.
    subscribe(ClassEventsName::TARAKAN_HIT, &ClassTrenningController::TARAKAN_HIT, false);
    isWin_ = true;
    gRun.isWin = true;
    showCounter(false);
    ClassStarsManager::GetI().addStar(1);
    if (ClassMessageTapClose* message = messageTap_win.get())
        message->show({this, &ClassTrenningController::winMessageClosed});
    if (ClassLevelPlayer* p = player()) {
        // The loop is switched off before the closing fragment is added, so the player can come to
        // an end after it.
        p->setLoopMode(false);
        if (ClassBaseLevelFragment* closing = fragment_OnWin.get())
            p->addNewFragment(closing);
        // A player that still has fragments to play is left to run on; only one that has played
        // them all is told to play the last.
        if (p->isAllFragmentsWasPlayed)
            p->playLast(nullptr);
    }
    subscribe(ClassEventsName::PLAYER_OVERPLAY, &ClassTrenningController::PLAYER_OVERPLAY, true);
    postEvent(ClassEventsName::TRENNING_TASK_COMPLETED, this);
}

void ClassTrenningController::winMessageClosed() {
    if (ClassMessageTapClose* message = messageTap_win.get())
        world().destroy(message->object());
}

// The closing fragment has played: a moment later the player leaves the training ground.
void ClassTrenningController::PLAYER_OVERPLAY(px::Behaviour* arg) {
    // Only the end of the current player counts, and only after the win.
    if (!isWin_ || arg != player())
        return;
    // Dropped at once, so leaving is scheduled a single time. The run is reported as over even
    // when the level isn't set to go to the menu.
    subscribe(ClassEventsName::PLAYER_OVERPLAY, &ClassTrenningController::PLAYER_OVERPLAY, false);
    gRun.isOver = true;
    if (isGoMenuOnOver)
        ClassDelay::delaySecondCallBack(this, kSecondsBeforeLeave,
                                        {this, &ClassTrenningController::leave});
}

void ClassTrenningController::leave() {
    ClassLinksAndNavigation::MainMenu();
}

// A pass of the loop is over before the task is done: the player hears how many are missing.
void ClassTrenningController::PLAYER_LAST_FRAGMENT_OVER(px::Behaviour* arg) {
    // After the win the end of the last fragment is no longer a failed pass, so there is neither a
    // message nor a replay.
    if (isWin_ || arg != player())
        return;
    if (ClassMessageChellenge* message = messageChellenge_left.get())
        message->show(nullptr, countStarsLeft());
    if (isReplayOnLoopOver)
        if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
            manager->replay();
}

void ClassTrenningController::stopAnimate() {
    Super::stopAnimate();
    // start also comes through here, and removeOnWin must survive that call. The object goes with
    // the first stop after the win, so the counter's clip from the winning hit can still play.
    if (!isWin_)
        return;
    if (px::Object* o = removeOnWin.get())
        world().destroy(o);
}

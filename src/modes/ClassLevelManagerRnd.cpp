/*
 * Runs one quarter level from the choice of the house to the way out. awake() fixes the mode,
 * start() chooses the level and subscribes to the game's notices, and startAfterStep() builds the
 * hero on the chosen column. From then on notices drive the flow: the camera's arrival reveals the
 * display, a death leads to the continue panel or a replay, and levelCompleted() stores the result
 * and grants the stars. The level, quarter and mode numbers set at the start are the keys for what
 * is stored later.
 */
#include "modes/ClassLevelManagerRnd.h"

#include <algorithm>

#include "camera/ClassCamera.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassKoefLevelMode.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "modes/ClassAllStars.h"
#include "modes/ClassStarFlyToAll.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "services/ClassAdMob.h"
#include "services/ClassLinksAndNavigation.h"
#include "track/ClassTarakanController.h"
#include "ui/ClassButtonMusic.h"
#include "ui/ClassButtonSound.h"
#include "ui/ClassPanelContinue.h"
#include "ui/ClassQuarterWinPanel.h"

ClassLevelManagerRnd* ClassLevelManagerRnd::LevelManagerRnd = nullptr;

PX_REGISTER(ClassLevelManagerRnd) {
    PX_FIELD(distanceController);
    PX_FIELD(numKvartal);
    PX_FIELD(numLevel);
    PX_FIELD(numLevelGlobal);
    PX_FIELD(panelPause);
    PX_FIELD(panelDataLevel);
    PX_FIELD(textNumLevel);
    PX_FIELD(textProfi);
    PX_FIELD(butSelector);
    PX_FIELD(allStars);
    PX_FIELD(tarakanController);
    PX_FIELD(isModeProfi);
    PX_FIELD(isLevelFromSelector);
    PX_FIELD(isHeroWasDied);
    PX_FIELD(levelMode);
    PX_FIELD(nextLevel);
    PX_FIELD(prefPanelContinue);
    PX_FIELD(heroController);
    PX_FIELD(canvas);
    PX_OP(showWinPanel);
    PX_OP(showPanelPause);
    PX_OP(goSelector);
    PX_OP(playNextLevel);
    PX_OP(goMenu);
}

namespace {
// The run report tells which house of which quarter is played, in which mode, and what is
// stored for it.
[[maybe_unused]] const bool gReportSection = [] {
    // The values are read from the live manager when the section is filled; without a manager the
    // report gets no such section.
    px::Report::addSection("quarter", [](px::ReportValue& report) {
        const ClassLevelManagerRnd* m = ClassLevelManagerRnd::LevelManagerRnd;
        if (!m)
            return;
        px::ReportValue& q = report["quarter"];
        q["kvartal"] = m->numKvartal;
        q["level"] = m->numLevel;
        q["levelGlobal"] = m->numLevelGlobal;
        q["levels"] = m->countLevels();
        q["fromSelector"] = m->isLevelFromSelector;
        q["profi"] = m->isModeProfi;
        q["status"] = ClassSharePrefs::GetStatusLevel(m->numKvartal, m->numLevel);
        q["profiWin"] = ClassSharePrefs::GetWinLevelModeProfi(m->numKvartal, m->numLevel);
        q["deaths"] = m->isHeroWasDied;
        // The challenge id is the index into this table, so the names must stay in the order of
        // the ids and the ids must lie within 0 to 5.
        static constexpr const char* kNames[] = {"complete", "withoutDie", "bugs30",
                                                 "bugs60",   "allBugs",    "starOnUp"};
        for (int id = ClassSharePrefs::STAR_LEVEL_COMPLETE; id <= ClassSharePrefs::STAR_ON_UP; ++id)
            q["challenges"][kNames[id]] = ClassSharePrefs::GetStatusStarChallengeGeted(
                id, m->numLevel, m->numKvartal, m->levelMode);
    });
    return true;
}();
}  // namespace

// ---- start -------------------------------------------------------------------------------------

void ClassLevelManagerRnd::awake() {
    LevelManagerRnd = this;
    // Read once for the life of this object. playAgainInMode() changes the stored mode only, so
    // stars granted before the scene is left still go to the mode that was played.
    levelMode = ClassSharePrefs::LevelMode();
    isModeProfi = levelMode == ClassSharePrefs::LEVEL_MODE_PROFI;
    ClassKoefLevelMode::Activate(isModeProfi);
}

void ClassLevelManagerRnd::start() {
    ClassButtonSound::Init();
    ClassButtonMusic::Init();
    if (ClassAdMob* adverts = ClassAdMob::GetI())
        adverts->init();
    // Must come before the label below, which prints the numLevelGlobal that is set here.
    chooseLevel();
    if (px::Object* profi = textProfi.get())
        profi->setActive(isModeProfi);
    if (px::Text* text = textNumLevel.get())
        text->text = "L-" + std::to_string(numLevelGlobal);
    subscribe(true);
    // Hidden until the camera reaches the hero; CAMERA_COMES_TO_HERO_TO_START_MOVE() shows it
    // again.
    if (px::Behaviour* bar = distanceController.get())
        bar->object()->setActive(false);
    startRoutine(startAfterStep());
}

void ClassLevelManagerRnd::onDestroy() {
    if (LevelManagerRnd == this)
        LevelManagerRnd = nullptr;
    // The callbacks are bound to this object, so they have to be removed before it goes. The
    // panel's pair has its own flag and is skipped when no panel is waiting for an answer.
    subscribe(false);
    subscribePanelContinue(false);
}

ClassComplexManager* ClassLevelManagerRnd::complex() const {
    return complex_.get();
}

int ClassLevelManagerRnd::countLevels() const {
    return int(object()->childCount());
}

// A level placed in the scene outside this object (a column that is already active) is played
// as it stands; otherwise the stored selection picks a child.
ClassComplexManager* ClassLevelManagerRnd::placedLevel() const {
    // The quarter's own columns are children of this object and are passed over, so an active
    // house in the quarter is not mistaken for a placed level. The first column found outside
    // wins.
    for (ClassComplexManager* column : world().findAll<ClassComplexManager>(false))
        if (!column->object()->isChildOf(object()))
            return column;
    return nullptr;
}

void ClassLevelManagerRnd::chooseLevel() {
    if (ClassComplexManager* placed = placedLevel()) {
        px::logWarning("ClassLevelManagerRnd", "chooseLevel", "problem",
                       "* * * * * * * * *  ВНИМАНИЕ! УРОВЕНЬ НЕ ИЗ СЕЛЕКТОРА! * * * * * * *");
        // The quarter and level numbers keep the values they already have on this path.
        // playNextLevel() reads this flag and goes to the menu, since a placed level has no next
        // house.
        isLevelFromSelector = false;
        complex_ = placed;
        return;
    }
    isLevelFromSelector = true;
    // A scene opened without the menu's choice (nothing stored yet) plays the first quarter.
    numKvartal = std::max(1, ClassSharePrefs::GetKvartalToPlay());
    ClassSharePrefs::CurrentKvartal(numKvartal);
    // An empty quarter gives 0, which is why the clamp below uses at least 1 as its upper end:
    // std::clamp needs a range that is not reversed. With 5 houses, a stored 9 becomes 5 and a
    // stored 0 becomes 1.
    const int count = countLevels();
    // The quarter's number of houses is what opens the next house after a win: it is written
    // from the scene that holds them.
    if (count > 0)
        ClassSharePrefs::SetCountHousesInKvartal(numKvartal, count);
    // The stored level counts from 1 (its default) and names the child to play, the first
    // child for level 1; a number out of the quarter is held within it.
    numLevel = std::clamp(ClassSharePrefs::CurentGlobalLevel(), 1, std::max(1, count));
    nextLevel = numLevel;
    numLevelGlobal = ClassSharePrefs::GetGlobalNumLevel(numKvartal, numLevel);
    // No stored number yet, so one is computed and kept for later runs. Quarter 3 with 10 houses
    // and level 4 gives (3 - 1) * 10 + 4 = 24. The formula takes the earlier quarters to be as
    // long as this one.
    if (numLevelGlobal <= 0) {
        numLevelGlobal = (numKvartal - 1) * std::max(1, count) + numLevel;
        ClassSharePrefs::SetGlobalNumLevel(numKvartal, numLevel, numLevelGlobal);
    }
    activateLevelChild();
}

void ClassLevelManagerRnd::activateLevelChild() {
    // Levels count from 1 and children from 0, so level 4 is child 3. The loop switches the other
    // houses off, which leaves a single active house whatever the scene was saved with.
    const int index = numLevel - 1;
    for (int i = 0; i < countLevels(); ++i)
        object()->child(size_t(i))->setActive(i == index);
    // In an empty quarter the level is held at 1 and the index is 0, which is not below a count of
    // 0, so there is no child to read and the column stays null.
    px::Object* level = index < countLevels() ? object()->child(size_t(index)) : nullptr;
    complex_ = level ? level->getBehaviourInChildren<ClassComplexManager>(false) : nullptr;
    if (!complex_)
        px::logError("ClassLevelManagerRnd", "activateLevelChild", "numLevel", numLevel, "problem",
                     "no level column at this place");
}

void ClassLevelManagerRnd::hideObject(px::Object* o) const {
    // Accepts null, so callers can pass optional scene references without testing them first.
    if (o)
        o->setActive(false);
}

px::Routine ClassLevelManagerRnd::startAfterStep() {
    // The rest runs at the next fixed step, after start() has returned. The display is hidden
    // first, and only then is the hero built.
    co_await px::nextFixedStep();
    hideObject(butSelector.get());
    hideObject(panelPause.get());
    if (ClassQuarterWinPanel* panel = panelDataLevel.get())
        hideObject(panel->object());
    hideObject(allStars.get());
    if (ClassTarakanController* bugs = tarakanController.get())
        hideObject(bugs->object());
    ClassHeroControlManager* manager = heroController.get();
    // Ends the start when the column was not found, as the hero has nothing to be built on. The
    // display is already hidden by then and stays so.
    if (!manager || !complex_) {
        px::logError("ClassLevelManagerRnd", "startAfterStep", "problem",
                     "no hero manager or no level to play");
        co_return;
    }
    // The hero is built on this level's column (activating the hero builds its first track).
    manager->complexManager = complex_;
    ClassHeroGameAnimations* hero = manager->activate(0, 0, true);
    manager->playPlayer();
    // The hands and the camera below both need the new hero, so without one the setup stops here.
    if (!hero)
        co_return;
    if (ClassTapController* tap = hero->tapController.get()) {
        tap->setIsAllowMouseMode(true);
        tap->startCloseHands(true, object(), false);
    }
    if (ClassCamera* camera = ClassCamera::Camera) {
        // The target is set before tracking is switched on, so the camera has this hero to follow
        // from the beginning.
        camera->target = hero->object();
        camera->setOnTraking(-1.0f);
    }
}

void ClassLevelManagerRnd::subscribe(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    using M = ClassLevelManagerRnd;
    // Adding and removing walk the same table, so a new notice needs one row here and cannot be
    // added without also being removed. These rows have no flag of their own: subscribing twice in
    // a row would register them twice.
    const std::pair<const std::string*, void (M::*)(px::Behaviour*)> table[] = {
        {&ClassEventsName::REACTOR_ACTIVATED, &M::REACTOR_ACTIVATED},
        {&ClassEventsName::HERO_DIED, &M::HERO_DIED},
        {&ClassEventsName::STAR_ON_UP_TAKED, &M::STAR_ON_UP_TAKED},
        {&ClassEventsName::HERO_TOUCH_JUMPER, &M::HERO_TOUCH_JUMPER},
        {&ClassEventsName::HERO_FIRST_JUMP, &M::HERO_FIRST_JUMP},
        {&ClassEventsName::TARAKAN_HIT, &M::TARAKAN_HIT},
    };
    for (const auto& [name, method] : table) {
        if (isOn)
            bus->addCallback(*name, this, method);
        else
            bus->removeCallback(*name, this, method);
    }
    // Kept out of the table because this callback removes itself after its first call. The flag
    // records that, so the later subscribe(false) from onDestroy() does not remove it again.
    if (isOn != isCameraReadySubscribed_) {
        isCameraReadySubscribed_ = isOn;
        if (isOn)
            bus->addCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                             &M::CAMERA_COMES_TO_HERO_TO_START_MOVE);
        else
            bus->removeCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                                &M::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    }
}

// ---- the level's moments -----------------------------------------------------------------------

void ClassLevelManagerRnd::CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour*) {
    // Works once a level: the callback is taken off before the display is shown, and later camera
    // arrivals, such as after a continue, change nothing here.
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                            &ClassLevelManagerRnd::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    isCameraReadySubscribed_ = false;
    if (px::Object* stars = allStars.get())
        stars->setActive(true);
    if (ClassTarakanController* bugs = tarakanController.get())
        bugs->object()->setActive(true);
    if (px::Behaviour* bar = distanceController.get())
        bar->object()->setActive(true);
    // Sounds are allowed on the track that is current at this moment. A missing column or track is
    // simply passed over.
    ClassComplexManager* column = complex_.get();
    if (ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr)
        track->setAllowSounds();
}

// The game music starts with the level's first jump, once a level.
void ClassLevelManagerRnd::HERO_FIRST_JUMP(px::Behaviour*) {
    // The flag is never lowered here, so a first jump reported again after a continue does not
    // restart the music.
    if (isMusicStarted_)
        return;
    isMusicStarted_ = true;
    ClassMusic::PlayMusic("musGame", LevelMusicValume, true);
}

// A killed cockroach's star flies into the wallet here as in the level scene: without a flight
// it would hang over the dead cockroach and never be paid.
void ClassLevelManagerRnd::TARAKAN_HIT(px::Behaviour* arg) {
    // The cast gives null for a null argument or for a sender of another type, and such a notice
    // is ignored.
    if (auto* star = dynamic_cast<ClassStarFlyToAll*>(arg))
        star->startFly(ClassAllStars::AllStars);
}

void ClassLevelManagerRnd::REACTOR_ACTIVATED(px::Behaviour*) {
    // Paid straight into the wallet, with no challenge recorded for the level.
    ClassStarsManager::GetI().addStar(1);
}

void ClassLevelManagerRnd::STAR_ON_UP_TAKED(px::Behaviour*) {
    // Recorded the moment the star is taken, not at the win, which is why grantChallenges() has no
    // entry for it. The record belongs to this level, quarter and mode.
    ClassStarsManager::GetI().setOldStatusStarGeted(ClassSharePrefs::STAR_ON_UP, numLevel,
                                                    numKvartal, levelMode);
}

void ClassLevelManagerRnd::HERO_TOUCH_JUMPER(px::Behaviour*) {
    // The height bar banks its distance here once the bar is in the game.
}

// ---- death and the continue --------------------------------------------------------------------

void ClassLevelManagerRnd::HERO_DIED(px::Behaviour*) {
    // Stays set after a continue, so one death costs the star for winning without dying even if
    // the level is then finished.
    isHeroWasDied = true;
    ClassDelay::delaySecondCallBack(this, kSecondsBeforeContinue,
                                    {this, &ClassLevelManagerRnd::continueStep});
}

// The continue is offered once a level; a later death replays the level.
void ClassLevelManagerRnd::continueStep() {
    ClassHeroControlManager* manager = heroController.get();
    if (!manager)
        return;
    // The flag is raised only when a continue is allowed. The first death shows the panel; if the
    // player continues, the second death goes straight to replay().
    if (isRestoreWas) {
        manager->replay();
        return;
    }
    // An empty template path gives null and ends in the same fallback as a failed clone, so a
    // missing panel leads to a replay and the game does not hang after a death.
    px::Object* o = prefPanelContinue.empty()
                        ? nullptr
                        : world().cloneTemplate(prefPanelContinue.path, canvas.get());
    ClassPanelContinue* panel = o ? o->getBehaviour<ClassPanelContinue>() : nullptr;
    if (!panel) {
        px::logError("ClassLevelManagerRnd", "continueStep", "problem",
                     "no continue panel template; the level is played again");
        // The clone exists but carries no continue panel, so it is removed; otherwise it would be
        // left lying on the canvas.
        if (o)
            world().destroy(o);
        manager->replay();
        return;
    }
    panelContinue = panel;
    // From here the level waits for one of the panel's two answers, and nothing else in this
    // method moves it on.
    subscribePanelContinue(true);
}

void ClassLevelManagerRnd::subscribePanelContinue(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    // Each answer and onDestroy() all call this with false. The flag lets the first call do the
    // work and turns the others into no-ops.
    if (!bus || isOn == isPanelContinueSubscribed_)
        return;
    isPanelContinueSubscribed_ = isOn;
    using M = ClassLevelManagerRnd;
    if (isOn) {
        bus->addCallback(ClassEventsName::PANEL_CONTINUE_ALLOW, this, &M::PANEL_CONTINUE_ALLOW);
        bus->addCallback(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW, this,
                         &M::PANEL_CONTINUE_DONT_ALLOW);
    } else {
        bus->removeCallback(ClassEventsName::PANEL_CONTINUE_ALLOW, this, &M::PANEL_CONTINUE_ALLOW);
        bus->removeCallback(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW, this,
                            &M::PANEL_CONTINUE_DONT_ALLOW);
    }
}

// The panel is let go, not destroyed: it closes itself, and its closing brings back the music
// that an advert paused.
void ClassLevelManagerRnd::PANEL_CONTINUE_ALLOW(px::Behaviour*) {
    // Both answers are unsubscribed before acting on one, so a second answer from the same panel
    // can neither restore nor replay again.
    subscribePanelContinue(false);
    panelContinue = nullptr;
    // Set before restore(), so a death that follows at once already finds the continue used up.
    isRestoreWas = true;
    if (ClassHeroControlManager* manager = heroController.get())
        manager->restore();
}

void ClassLevelManagerRnd::PANEL_CONTINUE_DONT_ALLOW(px::Behaviour*) {
    // isRestoreWas is left alone here: refusing does not use up the continue, it leads directly to
    // a replay.
    subscribePanelContinue(false);
    panelContinue = nullptr;
    if (ClassHeroControlManager* manager = heroController.get())
        manager->replay();
}

// ---- the win -----------------------------------------------------------------------------------

void ClassLevelManagerRnd::levelCompleted(int typeCompleted) {
    px::logInfo("ClassLevelManagerRnd", "levelCompleted", "typeCompleted", typeCompleted,
                "numKvartal", numKvartal, "numLevel", numLevel);
    // The status and the next house are handled for any type of completion. What follows the check
    // below is kept for a full win.
    ClassSharePrefs::SetStatusLevel(numKvartal, numLevel, typeCompleted);
    ClassSharePrefs::SetNextHouseReadyToOpen(numKvartal, numLevel, numLevelGlobal);
    if (typeCompleted != ClassSharePrefs::HOUSE_WIN_FULL)
        return;
    if (isModeProfi)
        ClassSharePrefs::SetModeLevelWinProfi(numKvartal, numLevel);
    // Granted before the notice goes out, so listeners to LEVEL_COMPLETED_FULL find the stars
    // already counted.
    grantChallenges();
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::LEVEL_COMPLETED_FULL, this);
}

void ClassLevelManagerRnd::grantChallenges() {
    ClassStarsManager& stars = ClassStarsManager::GetI();
    // The captured numbers tie each star to this level, quarter and mode, so the same challenge in
    // the other mode is a separate one.
    auto grant = [&](int id) { stars.getStarChellenge(id, numLevel, numKvartal, levelMode); };
    grant(ClassSharePrefs::STAR_LEVEL_COMPLETE);
    if (!isHeroWasDied)
        grant(ClassSharePrefs::STAR_LEVEL_WIN_WITHOUT_DIE);
    // The thresholds are tested one by one, not as alternatives. A win without a death and with
    // the 30 and 60 flags set grants four stars: complete, without dying, 30 and 60. A level with
    // no bug controller grants none of the bug stars.
    if (const ClassTarakanController* bugs = tarakanController.get()) {
        if (bugs->isPercentBugsKilled_30)
            grant(ClassSharePrefs::STAR_30_BUGS_KILLED);
        if (bugs->isPercentBugsKilled_60)
            grant(ClassSharePrefs::STAR_60_BUGS_KILLED);
        if (bugs->isPercentBugsKilled_100)
            grant(ClassSharePrefs::STAR_ALL_BUGS_KILLED);
    }
}

void ClassLevelManagerRnd::showWinPanel() {
    if (ClassQuarterWinPanel* panel = panelDataLevel.get())
        panel->show(numKvartal, numLevel);
}

void ClassLevelManagerRnd::showPanelPause() {
    if (px::Object* pause = panelPause.get())
        pause->setActive(true);
}

void ClassLevelManagerRnd::goSelector() {
    px::logInfo("ClassLevelManagerRnd", "goSelector", "globalNumLevel",
                ClassSharePrefs::GetGlobalNumLevel(numKvartal, numLevel));
    ClassLinksAndNavigation::Selector(false);
}

// The next house of the quarter, in the same mode; after the quarter's last house, the menu.
void ClassLevelManagerRnd::playNextLevel() {
    // In a quarter of 10 houses, level 9 leads to 10, while level 10 gives 11, which is past the
    // count and leads to the menu.
    const int next = numLevel + 1;
    if (!isLevelFromSelector || next > countLevels()) {
        goMenu();
        return;
    }
    // Stored before leaving, because chooseLevel() takes the level from storage when the next
    // scene starts.
    ClassSharePrefs::CurentGlobalLevel(next);
    ClassSharePrefs::SetLocalLevelToPlay(next);
    ClassLinksAndNavigation::Quarters();
}

void ClassLevelManagerRnd::playAgainInMode(int mode) {
    // The level number is not touched, so the same house is played again; awake() picks up the new
    // mode from storage.
    ClassSharePrefs::LevelMode(mode);
    ClassLinksAndNavigation::Quarters();
}

void ClassLevelManagerRnd::goMenu() {
    ClassLinksAndNavigation::MainMenu();
}

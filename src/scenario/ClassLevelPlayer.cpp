/*
 * Works through a queue of fragments, with indCurrentFragment marking the one in play. activate()
 * has to run before the first end is announced, since it collects the fragments and subscribes to
 * FRAGMENT_OVERPLAY. From then on play() starts a fragment, and its announced end either removes
 * it or steps past it and plays the next. replay() and continuePlay() restart the same fragment
 * with the manager's hero and leave the index alone.
 */
#include "scenario/ClassLevelPlayer.h"

#include <algorithm>

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "scenario/ClassBaseLevelFragment.h"

px::Handle<ClassLevelPlayer> ClassLevelPlayer::LastPlaying;
int ClassLevelPlayer::CountPlayersOver = 0;
std::vector<std::string> ClassLevelPlayer::Played;

PX_REGISTER(ClassLevelPlayer) {
    PX_FIELD(isLoopMode);
    PX_OP(activate);
    PX_OP(stop);
    PX_OP(replay);
}

namespace {
// "fragment": what the level is playing when the run ends, and how many tracks were played out.
[[maybe_unused]] const bool gReportSection = [] {
    px::Report::addSection("fragment", [](px::ReportValue& report) {
        px::ReportValue& section = report["fragment"];
        section = px::ReportValue::Object{};
        // The player is looked up when the report is built; with none alive, type and track stay
        // empty and index and left are 0.
        ClassLevelPlayer* player = ClassLevelPlayer::LastPlaying.get();
        ClassBaseLevelFragment* fragment = player ? player->currentFragment() : nullptr;
        section["type"] = fragment ? px::ReportValue(fragment->className()) : px::ReportValue();
        section["track"] =
            player ? px::ReportValue(player->object()->parent() ? player->object()->parent()->name()
                                                                : player->object()->name())
                   : px::ReportValue();
        section["index"] = player ? player->indCurrentFragment : 0;
        section["left"] = player ? int(player->arrLevelsFragments.size()) : 0;
        section["playersOver"] = ClassLevelPlayer::CountPlayersOver;
        px::ReportValue::Array played;
        for (const std::string& entry : ClassLevelPlayer::Played)
            played.emplace_back(entry);
        section["played"] = std::move(played);
    });
    return true;
}();
}  // namespace

void ClassLevelPlayer::subscribe() {
    // The flag keeps a second activate() from adding the callback again, which could handle one
    // end twice.
    if (isSubscribed_)
        return;
    NotificationCenter::GetI()->addCallback(ClassEventsName::FRAGMENT_OVERPLAY, this,
                                            &ClassLevelPlayer::FRAGMENT_OVERPLAY);
    isSubscribed_ = true;
}

void ClassLevelPlayer::unsubscribe() {
    NotificationCenter::GetI()->removeCallback(ClassEventsName::FRAGMENT_OVERPLAY, this,
                                               &ClassLevelPlayer::FRAGMENT_OVERPLAY);
    isSubscribed_ = false;
}

// A second activation adds no fragment twice.
void ClassLevelPlayer::activate() {
    // Fragments already queued keep their places; newly found ones go to the end.
    for (ClassBaseLevelFragment* f : object()->getBehavioursInChildren<ClassBaseLevelFragment>()) {
        px::Handle<ClassBaseLevelFragment> h(f);
        if (std::find(arrLevelsFragments.begin(), arrLevelsFragments.end(), h) ==
            arrLevelsFragments.end())
            arrLevelsFragments.push_back(h);
    }
    subscribe();
}

// A fragment removed by someone else meanwhile would hold the level for ever: it is skipped.
void ClassLevelPlayer::dropGoneFragments() {
    std::erase_if(arrLevelsFragments,
                  [](const px::Handle<ClassBaseLevelFragment>& f) { return !f.get(); });
    // The upper bound is the size itself, because an index equal to the size means that nothing is
    // left to play. An index of 3 with two fragments left becomes 2.
    indCurrentFragment = std::clamp(indCurrentFragment, 0, int(arrLevelsFragments.size()));
}

void ClassLevelPlayer::play(ClassHeroGameAnimations* newHero) {
    // The hero is stored even when there is nothing to play, so a fragment started later without a
    // new hero gets this one.
    hero = newHero;
    LastPlaying = this;
    dropGoneFragments();
    if (indCurrentFragment >= int(arrLevelsFragments.size()))
        return;
    ClassBaseLevelFragment* fragment = arrLevelsFragments[indCurrentFragment].get();
    curFragment = fragment;
    if (Played.size() < kMaxPlayedKept)
        Played.push_back((object()->parent() ? object()->parent()->name() : object()->name()) +
                         ": " + fragment->className());
    // Comes last, so that curFragment and the record are already in place should the fragment end
    // itself during its own start.
    fragment->activate(newHero);
}

void ClassLevelPlayer::stop() {
    if (ClassBaseLevelFragment* fragment = curFragment.get())
        fragment->stop();
}

void ClassLevelPlayer::removeFragmentAt(size_t index) {
    if (ClassBaseLevelFragment* fragment = arrLevelsFragments[index].get()) {
        // A fragment on the player's own object goes alone, not with the player.
        if (fragment->object() == object())
            world().destroy(fragment);
        else
            world().destroy(fragment->object());
    }
    // The entry goes even if its fragment was already gone, and the later ones move down by one.
    arrLevelsFragments.erase(arrLevelsFragments.begin() + long(index));
}

void ClassLevelPlayer::playLast(ClassHeroGameAnimations* newHero) {
    if (newHero)
        hero = newHero;
    // The earlier fragments are destroyed, not just skipped: from A, B, C only C stays, and it
    // plays at index 0.
    while (arrLevelsFragments.size() > 1)
        removeFragmentAt(0);
    indCurrentFragment = 0;
    play(hero.get());
}

// The new hero of a restart is the one every later fragment plays with.
ClassHeroGameAnimations* ClassLevelPlayer::heroForRestart() {
    // Without a manager the hero stored earlier is used again.
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        hero = manager->hero;
    return hero.get();
}

void ClassLevelPlayer::replay() {
    ClassHeroGameAnimations* newHero = heroForRestart();
    if (ClassBaseLevelFragment* fragment = currentFragment())
        fragment->replay(newHero);
}

void ClassLevelPlayer::continuePlay(glm::vec3 atLocalPosition) {
    ClassHeroGameAnimations* newHero = heroForRestart();
    if (ClassBaseLevelFragment* fragment = currentFragment())
        fragment->continuePlay(newHero, atLocalPosition);
}

// Appends without looking for a duplicate, so the caller adds a fragment once; a later activate()
// finds it already queued.
void ClassLevelPlayer::addNewFragment(ClassBaseLevelFragment* newFragment) {
    if (!newFragment)
        return;
    newFragment->object()->setParent(object(), true);
    arrLevelsFragments.push_back(newFragment);
}

ClassBaseLevelFragment* ClassLevelPlayer::currentFragment() const {
    // An index equal to the size is normal after the last fragment and gives null.
    if (indCurrentFragment < 0 || indCurrentFragment >= int(arrLevelsFragments.size()))
        return nullptr;
    return arrLevelsFragments[indCurrentFragment].get();
}

bool ClassLevelPlayer::isModeMoveDown() const {
    // Asks the fragment started last, not the one at the index; if it is gone, the answer is
    // false.
    ClassBaseLevelFragment* fragment = curFragment.get();
    return fragment && fragment->isModeDown();
}

bool ClassLevelPlayer::isModeMoveHorizontal() const {
    ClassBaseLevelFragment* fragment = curFragment.get();
    return fragment && fragment->isMoveHorizontal;
}

// Only the end of the fragment being played moves the level on; an end announced by any other
// fragment (one of another track, one already over) is ignored.
void ClassLevelPlayer::FRAGMENT_OVERPLAY(px::Behaviour* sender) {
    ClassBaseLevelFragment* fragment = currentFragment();
    if (!fragment || sender != fragment)
        return;
    // Removal leaves the index alone because the next fragment slides into its place: with A, B, C
    // at index 0, removing A leaves B at 0. A fragment that is kept has to be stepped past.
    if (fragment->isDestroyAfterOverplay)
        removeFragmentAt(size_t(indCurrentFragment));
    else
        ++indCurrentFragment;
    if (indCurrentFragment != int(arrLevelsFragments.size())) {
        play(hero.get());
        return;
    }
    // Posted in both modes and before isLoopMode is read, so a listener that changes the mode
    // during the post still decides what happens next.
    NotificationCenter::GetI()->postNotification(ClassEventsName::PLAYER_LAST_FRAGMENT_OVER, this);
    if (!isLoopMode) {
        // Nothing is played after this; whatever the post sets off, this player hears no more.
        unsubscribe();
        ++CountPlayersOver;
        NotificationCenter::GetI()->postNotification(ClassEventsName::PLAYER_OVERPLAY, this);
        return;
    }
    // A new round holds only the fragments that were kept; if each was removed after its end,
    // play() finds an empty queue and returns.
    isAllFragmentsWasPlayed = true;
    indCurrentFragment = 0;
    play(hero.get());
}

void ClassLevelPlayer::onDestroy() {
    unsubscribe();
    Super::onDestroy();
}

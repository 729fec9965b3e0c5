#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

class ClassBaseLevelFragment;
class ClassHeroGameAnimations;

// Plays a track's fragments (the behaviours below it, in scene order) one after the other:
// each announces its end with FRAGMENT_OVERPLAY, and after the last the player posts
// PLAYER_LAST_FRAGMENT_OVER and PLAYER_OVERPLAY, or, looping, starts again.
class ClassLevelPlayer : public px::Behaviour {
    PX_BEHAVIOUR(ClassLevelPlayer, px::Behaviour)
public:
    std::vector<px::Handle<ClassBaseLevelFragment>> arrLevelsFragments;
    px::Handle<ClassHeroGameAnimations> hero;
    px::Handle<ClassBaseLevelFragment> curFragment;
    int indCurrentFragment = 0;
    bool isAllFragmentsWasPlayed = false;
    bool isLoopMode = false;

    // For the run report: the player that started a fragment last, and how many players have
    // played their last fragment.
    static px::Handle<ClassLevelPlayer> LastPlaying;
    static int CountPlayersOver;
    // For the run report: the fragments started, in order, as "track: class" (the first
    // kMaxPlayedKept of a run).
    static constexpr size_t kMaxPlayedKept = 256;
    static std::vector<std::string> Played;

    bool loopMode() const { return isLoopMode; }
    void setLoopMode(bool isLoop) { isLoopMode = isLoop; }

    void activate();
    void play(ClassHeroGameAnimations* newHero);
    void stop();
    void playLast(ClassHeroGameAnimations* newHero);
    void replay();
    void continuePlay(glm::vec3 atLocalPosition);
    void addNewFragment(ClassBaseLevelFragment* newFragment);

    bool isModeMoveDown() const;
    bool isModeMoveHorizontal() const;
    // The fragment at the current index, if it is still there.
    ClassBaseLevelFragment* currentFragment() const;

    void onDestroy() override;
    void FRAGMENT_OVERPLAY(px::Behaviour* sender);

private:
    void subscribe();
    void unsubscribe();
    void removeFragmentAt(size_t index);
    void dropGoneFragments();
    ClassHeroGameAnimations* heroForRestart();

    bool isSubscribed_ = false;
};

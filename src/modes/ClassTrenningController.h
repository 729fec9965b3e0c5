#pragma once
#include <string>

#include "core/ClassBaseAnimation.h"

namespace px {
class Text;
}
class ClassBaseLevelFragment;
class ClassLevelPlayer;
class ClassMessageChellenge;
class ClassMessageTapClose;

// The task of the training ground: its level plays in a loop until the player has taken the
// stars it asks for (by killing cockroaches); then the loop ends, the win message shows, a
// closing fragment plays and one star is paid into the wallet.
class ClassTrenningController : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassTrenningController, ClassBaseAnimation)
public:
    static ClassTrenningController* TrenningController;
    static constexpr float kNumberVolume = 0.3f;
    static constexpr const char* kAnimCounter = "NumShowTrenning";
    static constexpr float kSecondsBeforeLeave = 2.0f;

    int countStarsNeed = 1;
    int countStarsTaked = 0;
    px::Handle<px::Text> text;
    px::Handle<px::Text> textNumLeft;
    px::Handle<px::Object> image;
    px::Handle<px::Object> removeOnWin;
    px::Handle<ClassMessageChellenge> messageChellenge_start;
    px::Handle<ClassMessageChellenge> messageChellenge_left;
    px::Handle<ClassMessageTapClose> messageTap_win;
    px::Handle<ClassBaseLevelFragment> fragment_OnWin;
    bool isShowStartMessageOnStart = false;
    // A pass of the loop without the stars puts the hero back at the level's start, so the
    // next pass climbs past the cockroaches again.
    bool isReplayOnLoopOver = false;
    // The player goes back to the main menu once the closing fragment has played.
    bool isGoMenuOnOver = true;

    // The spoken clip of a count of stars still missing: "One2" ... "Ten2", else "Zero2".
    static std::string NumberClip(int left);

    bool isWin() const { return isWin_; }
    int countStarsLeft() const { return countStarsNeed - countStarsTaked; }

    void start() override;
    void onDestroy() override;
    void show(px::Behaviour* e);
    void stopAnimate() override;

    void TARAKAN_HIT(px::Behaviour* arg);
    void PLAYER_LAST_FRAGMENT_OVER(px::Behaviour* arg);
    void HERO_CREATING_AND_READYPLAY(px::Behaviour* arg);
    void PLAYER_OVERPLAY(px::Behaviour* arg);

private:
    ClassLevelPlayer* player() const;
    void loopPlayer();
    void subscribe(const std::string& event,
                   void (ClassTrenningController::*method)(px::Behaviour*), bool isOn);
    void updateText();
    void sayNumberLeft();
    void win();
    void showCounter(bool isShown);
    void winMessageClosed();
    void leave();
    bool heroIsDoomed() const;

    bool isWin_ = false;
    bool isTaskShown_ = false;
};

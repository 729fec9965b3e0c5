#pragma once
#include <string>

#include "core/ClassBaseAnimation.h"
#include "platform/scene/Handle.h"

class ClassProgressBar;
class ClassButtonStarContinue;
class ClassButtonSeeAndToContinue;
class ClassBaseButton;
class ClassPelenaPanel;
namespace px {
class Text;
class Object;
}  // namespace px

// The offer to a dead hero to continue from his last safe place: pay stars, watch a rewarded
// advert, or decline (by button or by letting the countdown run out). It restores nothing
// itself: it posts PANEL_CONTINUE_ALLOW or PANEL_CONTINUE_DONT_ALLOW, exactly one of them, and
// whoever opened it acts on that. The very first offer has no countdown and no advert: only the
// stars and a decline button.
class ClassPanelContinue : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPanelContinue, ClassBaseAnimation)
public:
    static const std::string IS_PANEL_CONTINUE_SHOWED;
    static constexpr int kStepsBeforeShow = 2;
    // The reward notice may come after the close notice; this long it is waited for.
    static constexpr int kStepsForRewardAfterClose = 3;

    px::Handle<ClassProgressBar> progressBar;
    px::Handle<ClassButtonStarContinue> butStars;
    px::Handle<ClassButtonSeeAndToContinue> butSeeAd;
    px::Handle<ClassBaseButton> butReset;
    px::Handle<px::Text> textContinue;
    px::Handle<px::Text> textPercent;
    float yAddForText = 0.0f;
    float yAddForButtons = 0.0f;
    int starsForContinue = 10;
    bool isHideProgress = false;
    px::Handle<px::Object> allText;
    px::Handle<px::Object> allButtons;
    float distPersent = 0.0f;
    px::Handle<ClassPelenaPanel> pelenaPanel;
    bool isEarnedReward = false;
    bool isChoiceSelected = false;

    void start() override;
    void onDestroy() override;
    void setDist(float dist);
    void show();
    void onShow();
    void hide();
    void onHide();

    void pressShowAdsToContinue();
    void pressGiveStars();
    void pressToClose();
    void onOverProgress();
    void adsContinueShowed();

    // The percentage line: the rounded share, clamped to 0..100, then "% " and "done".
    static std::string PercentText(float distPersent);

private:
    void choiceSelected();
    void decline();
    void subscribeAdEvents(bool isOn);
    void adRewardFailed(px::Behaviour* arg);
    void adEarnedReward(px::Behaviour* arg);
    void adRewardClosed(px::Behaviour* arg);
    void afterAdClosed();
    void post(const std::string& name);
    void lockAllButtons();
    void moveUp(px::Object* o, float dy);
    int starsTotal() const;
    void payStars(int count);
    void resumeMusic();

    // The music is paused while the advert plays and comes back when the panel goes, whether it
    // closes by itself or its flow takes it away.
    bool isMusicPausedForAd_ = false;
};

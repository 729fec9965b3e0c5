#pragma once
#include "core/ClassBaseAnimation.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"

class ClassHeroGameAnimations;
class ClassSound;
namespace px {
class Object;
class Text;
}  // namespace px

// The win panel of a level in the level scene: "Level N completed!" over the game, with the
// next button (a release anywhere on the panel counts as next), the selector, home and share.
// It answers one press only: from the first one on it is on its way out.
class ClassPanelWinRunnerCheckpoints : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPanelWinRunnerCheckpoints, ClassBaseAnimation)
public:
    using callback = px::Callback;
    static constexpr float kSoundShowVolume = 0.5f;

    callback funcPressNext;
    px::Handle<px::Text> textCong;
    px::Handle<ClassSound> soundShow1;
    px::Handle<ClassSound> soundShow2;
    px::Handle<ClassSound> soundWinLevel;
    px::Handle<ClassSound> soundHightDone;
    bool isStartHide = false;
    px::Handle<ClassHeroGameAnimations> hero;
    px::Handle<px::Object> butSelector;
    px::Handle<px::Object> butShare;

    void show(callback funcPressNext_, int numLevel, ClassHeroGameAnimations* hero_);
    // The words of the panel for a level number: "Great job!" for the first.
    static std::string CongratulationText(int numLevel);

    void onPointerUp(const px::PointerEvent& e) override;
    void pressNextLevel();
    void pressHome();
    void pressShare();
    void pressSelector();
    void hide(callback method_in);
    void stopOnShow();
    void stopOnHide();

    bool isHiding() const { return isHiding_; }

private:
    bool takePress();
    void restoreMusic();
    bool isHiding_ = false;
};

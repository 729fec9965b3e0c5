#pragma once
#include <string>
#include <vector>

#include "core/ClassBaseAnimation.h"
#include "platform/scene/Handle.h"

namespace px {
class Button;
class Object;
class Text;
}  // namespace px

// The card of one level: its height line and its type, with the buttons of its use. As a card
// in a selector it offers the standard and (once the level is won in full) the profi play and
// closes at a tap; at the end of a random level it offers replay, next and the selector. It is
// a scene object shown and hidden by activation, never destroyed.
class ClassPanelDataLevel : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPanelDataLevel, ClassBaseAnimation)
public:
    static constexpr float kProfiCaptionAlphaLocked = 0.1f;

    px::Handle<px::Text> textNumLevel;
    px::Handle<px::Text> textTypeLevel;
    std::vector<px::Handle<px::Object>> arrHidesOnShow;
    px::Handle<px::Object> ButtonsInSelector;
    px::Handle<px::Object> ButtonsInLevel;
    px::Handle<px::Object> ButtonsInWinStandart;
    px::Handle<px::Object> ButtonsInWinProfi;
    px::Handle<px::Button> butPlayProfiSelector;
    px::Handle<px::Text> textPlayProfi;  // the profi button's caption, faded while it is locked
    bool isInSelector = false;
    int numKvartal = 0;
    int numLevelLocal = 0;
    int i = 0;

    void show(int numKvartal_, int numLevelLocal_);
    void OnStopShow();
    void hide();
    void onPointerDown(const px::PointerEvent& e) override;

    void playStandart();
    void playProfi();
    void resetLevel();
    void nextLevel();
    void selector();

    // "HEIGHT 7" in the player's language.
    static std::string HeightText(int numLevelLocal);
    // "(Training)" and the like; empty for an ordinary level.
    static std::string TypeText(int typeLevel);

private:
    void showInSelector();
    void showInLevel();
    bool isShown_ = false;
};

#pragma once
#include <vector>

#include "core/ClassBaseAnimation.h"
#include "platform/scene/Handle.h"

class ClassPelenaPanel;
namespace px {
class Object;
}

// The pause panel of the runner and the random levels: a scene object, shown over the game
// with the objects it hides meanwhile. The game stops (time scale 0) as it opens and goes on as
// it has closed, so its clips run on unscaled time. After closing it waits, hidden, for the next
// pause.
class ClassPanelPause : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPanelPause, ClassBaseAnimation)
public:
    static constexpr int kPressesForMoreButtons = 5;

    int numKvartal = 0;
    int numLevelLocal = 0;
    std::vector<px::Handle<px::Object>> objectsHideShow;
    bool isStartHide = false;
    bool isOnShow = false;
    px::Handle<ClassPelenaPanel> pelena;
    px::Handle<px::Object> moreButtons;
    int countPressMoreButton = 0;
    px::Handle<px::Object> butSelector;
    px::Handle<px::Object> showBefor2Level;
    px::Handle<px::Object> showAfter2Level;

    void update() override;
    void onDestroy() override;

    virtual void show(const std::vector<px::Handle<px::Object>>& list);
    void onShow();
    void hide();
    void onHide();

    void more();
    void clear();
    void home();
    void selector();
    void reset();
    void share();

    bool isGamePaused() const { return isGamePaused_; }

protected:
    void pauseGame();
    void resumeGame();

private:
    bool isGamePaused_ = false;
};

#pragma once
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassStarsInLevelSelector;
namespace px {
class Collider;
class MeshRenderer;
class WorldText;
}  // namespace px

// One level icon on a floor of a selector house: won (with its sign), open (the next level to
// play: it takes taps) or closed (greyed, no number, no taps). A tap posts ICON_LEVEL_SELECTER.
// The player counts levels from 1 and the level scene from 0: the icon labelled `num` stands for
// the scene level num - 1, which it starts and whose stars it shows.
class ClassLevelInSelector : public px::Behaviour {
    PX_BEHAVIOUR(ClassLevelInSelector, px::Behaviour)
public:
    static const std::string ICON_LEVEL_SELECTER;

    px::Handle<px::WorldText> textLevel;
    int num = 0;
    px::Handle<px::Object> picWin;
    px::Handle<px::Object> marker;
    px::Handle<px::Collider> touchArea;  // takes the taps while the icon is open or won
    px::Material matClose;
    px::Handle<px::MeshRenderer> podlozhka;
    px::Handle<ClassStarsInLevelSelector> stars;
    bool isClickEnabled = false;

    void awake() override;
    // Labels the icon n (1 for the game's first level).
    void init(int n);
    // The scene level the icon stands for.
    int level() const { return num - 1; }
    void show(bool isHouseWinFull);
    void hide();
    void showMarker(bool isShown);
    void mouseClick();
    void onPointerClick(const px::PointerEvent& e) override;

    enum class State { Closed, Open, Won };
    State state() const { return state_; }

    // What the level mode stored on its wins: whether any level was won, whether this scene level
    // was, and the next one to play (the first level while nothing was won).
    static bool IsAnyLevelWon();
    static bool IsLevelWon(int sceneLevel);
    static int NextLevelToPlay();

private:
    void setOpen();
    void setClosed();
    px::Material matOpen_;
    bool hasMatOpen_ = false;
    State state_ = State::Closed;
};

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"

namespace px {
class World;
}
class ClassHeroGameAnimations;

// One level of a level scene played without a window, the way `pylonix --headless --level N
// --seed S` plays it: the same world, the same frames of 1/60 s, the same input queue. The
// tools that play levels by themselves (the solver, the balance run) drive it a frame at a
// time, press and lift the finger, and read how the level goes. The presses it was given are
// kept, so a run can be written out as a replay that plays the same again.
//
// The game's singletons (the event bus, the random streams, the store in memory) are the
// process's own: a level is played once per process, in a process of its own.
class ClassHeadlessLevel {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kFingerX = 270.0f;  // the middle of the 540 x 960 headless window
    static constexpr float kFingerY = 480.0f;

    ClassHeadlessLevel();
    ~ClassHeadlessLevel();
    ClassHeadlessLevel(const ClassHeadlessLevel&) = delete;
    ClassHeadlessLevel& operator=(const ClassHeadlessLevel&) = delete;

    // Loads the scene at the level (counted from 0); false with a message when it cannot.
    // The tools copy a running game by fork, and a copy keeps none of the sound device's threads:
    // a call into the device could then wait on a lock that one of them held. So the levels they
    // play have no sound device at all.
    static void leaveNoSoundThreads();

    bool open(const std::string& scene, int level, uint64_t seed, bool autoplay,
              std::string& error);

    void frame();
    // The finger goes down, moves (a drag) or goes up in the next frame, at a height on the
    // screen in window pixels.
    void press(float y = kFingerY);
    void move(float y);
    void release(float y = kFingerY);
    // Presses "No, thanks" on a continue offer that shows, as a player without stars would.
    void declineContinueOffer();

    uint64_t frames() const;
    uint64_t fixedSteps() const;
    // Levels won since the start: jumpers reached and houses won by their lever.
    uint64_t wins() const;
    uint64_t deaths() const;
    // The level's win panel is on screen and takes a press of its next.
    bool winPanelShown() const;
    // The level the scene plays now, counted from 0: one more once the next level has begun.
    int levelNow() const;
    // The hero is about to die, has died, or is not there at all.
    bool heroLost() const;
    // The hero hangs on something (his body is held still): after a press, a grab.
    bool heroHeld() const;
    // The hero carries the bazooka: a swipe fires a rocket.
    bool heroArmed() const;
    // The climb of the level has begun (the intro is over, taps move the hero).
    bool climbStarted() const;
    // The level shows an intro that ends with a tap.
    bool introWaitsForTap() const;
    // How far the hero has come along the current tower: his height in its axes, or his depth
    // on a level that climbs down.
    float progress() const;
    // The height of the current tower in its axes (its highest pipe's top), 0 without one.
    float towerHeight() const;

    // The replay of everything pressed so far; a first line of comment goes on top.
    std::string replayText(const std::string& comment) const;

private:
    std::unique_ptr<px::World> world_;
    std::vector<std::pair<uint64_t, px::InputEvent>> pressed_;
    ClassHeroGameAnimations* hero() const;
    uint64_t posts(const std::string& name) const;
    void finger(px::InputEvent::Kind kind, float y);
};

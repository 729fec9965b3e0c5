#pragma once
#include <cstdint>
#include <string>

// Finds a winning run of one level by trying the finger's timings over the real game: from the
// level's start it plays throw after throw, and before each throw it tries the press at many
// moments of the flight and several hold lengths, each in a copy of the running game (a forked
// process: the world, its physics and its routines copied whole, exactly), scores them by how
// far up the tower the grab holds the hero, goes on with the best and falls back on the next
// best when a choice leads nowhere. The first run that reaches the level's end, with the win
// panel's next pressed after it, is written as a replay file that `pylonix --headless --level N
// --seed S --replay FILE` plays to the same win.
//
// Bounded everywhere: a number of throws, a few choices kept at each throw, a flight of a fixed
// number of frames for every try, and a time limit for the whole search.
class ClassLevelSolver {
public:
    struct Options {
        std::string scene = "AllLevels";
        int level = 0;  // counted from 0
        uint64_t seed = 1;
        std::string replayPath;  // where the winning run goes
        double seconds = 300.0;  // the search stops after this much wall time
        int maxThrows = 120;
        int choicesPerThrow = 3;
    };

    struct Result {
        bool solved = false;
        uint64_t fixedSteps = 0;  // fixed steps from the start to the win
        uint64_t frames = 0;      // frames from the start to the next level begun after the win
        int throws = 0;
        int tries = 0;  // timings tried over the whole search
        double seconds = 0.0;
        std::string why;  // what stopped a search that found nothing
    };

    static constexpr int kFirstTapFrame = 30;
    static constexpr int kTapFrames = 4;
    static constexpr int kTapEveryFrames = 60;
    static constexpr int kStartFrames = 1800;  // the intro must have ended by then
    // After the win: the win panel shows within this many frames, rests open after the next
    // ones, and once its next is pressed the next level begins within the last ones.
    static constexpr int kWinPanelWaitFrames = 300;
    static constexpr int kWinPanelRestFrames = 60;
    static constexpr int kNextLevelFrames = 600;
    static constexpr int kMaxWaitFrames = 150;  // from one release to the next press
    static constexpr int kWaitStepFrames = 3;
    static constexpr int kFlightFrames = 40;  // watched after each release
    static constexpr int kHoldFrames[] = {3, 10, 25};
    // Tried after a hold of the longest usual length held the hero and its lift lost him.
    static constexpr int kLongHoldFrames[] = {60, 100};
    // A run that rose less than kStallRise over its last kStallThrows throws is given up, unless
    // it is within kTopMargin of the tower's top.
    static constexpr int kStallThrows = 10;
    static constexpr float kStallRise = 1.0f;
    static constexpr float kTopMargin = 8.0f;
    // A throw of the hero's own lifts him about 13 units; a flight that rises more than this
    // after a press that held nothing was a spring's.
    static constexpr float kThrownRise = 14.0f;

    // Searches in processes of its own; the calling process is left as it was.
    static Result solve(const Options& options);
};

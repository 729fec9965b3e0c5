#include "modes/devtools/ClassLevelSolver.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "modes/devtools/ClassForkedCopy.h"
#include "modes/devtools/ClassHeadlessLevel.h"
#include "platform/scene/Log.h"

namespace {
using Clock = std::chrono::steady_clock;

// What every process of one search shares: the count of tries and the winner's figures. The
// first winner claims it; later ones (there are none, the search stops) would find it taken.
struct Shared {
    std::atomic<int> tries{0};
    std::atomic<int> claimed{0};
    std::atomic<int> deepest{0};
    uint64_t fixedSteps = 0;
    uint64_t frames = 0;
    int throws = 0;
    bool written = false;
    char problem[160] = {};
};

// One timing tried from a throw's start: wait, then press for hold frames, then lift.
struct Try {
    enum Kind : int { Lost, Held, Loose, Won };
    int wait = 0;
    int hold = 0;
    int swipe = 0;  // the press drags up the screen: an armed hero fires a rocket
    int kind = Lost;
    int heldAtLift = 0;     // the hero hung on a pipe when the finger lifted
    float progress = 0.0f;  // where the hold kept the hero
    float apex = 0.0f;      // the highest point of the flight after it
};

// Beside the place and renamed into it, so a half-written solution never stands there.
bool writeFileWhole(const std::string& path, const std::string& text, std::string& why) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        out << text;
        out.close();
        if (!out) {
            why = "cannot write " + temporary;
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        why = "cannot put the solution in " + path + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// A swipe up from below the middle of the screen, as a player fires a rocket: the finger moves
// after each of the first frames of its hold.
constexpr float kSwipeFromY = 600.0f;
constexpr float kSwipeYs[] = {560.0f, 500.0f, 420.0f};
constexpr int kSwipeHoldFrames = 10;

class Search {
public:
    Search(const ClassLevelSolver::Options& options, Shared& shared, Clock::time_point deadline)
        : options_(options), shared_(shared), deadline_(deadline) {}

    int run() {
        px::Log::setMuted(true);
        std::string error;
        if (!level_.open(options_.scene, options_.level, options_.seed, false, error)) {
            note("the level would not load: " + error);
            return 1;
        }
        if (!playIntro()) {
            note("the climb never began");
            return 1;
        }
        winsBefore_ = level_.wins();
        return throwFrom(0) ? 0 : 1;
    }

private:
    const ClassLevelSolver::Options& options_;
    Shared& shared_;
    Clock::time_point deadline_;
    ClassHeadlessLevel level_;
    uint64_t winsBefore_ = 0;
    std::vector<float> startProgress_;  // where each throw of this run began
    bool fingerDown_ = false;
    float fingerY_ = ClassHeadlessLevel::kFingerY;

    bool timeLeft() const { return Clock::now() < deadline_; }

    void note(const std::string& why) {
        std::snprintf(shared_.problem, sizeof shared_.problem, "%s", why.c_str());
    }

    // Waits for the climb to begin; an intro that waits for a tap gets one now and then. No
    // other tap before the climb: the hero may already take it and be thrown off unwatched.
    bool playIntro() {
        int sinceTap = ClassLevelSolver::kTapEveryFrames - ClassLevelSolver::kFirstTapFrame;
        for (int frame = 0; frame < ClassLevelSolver::kStartFrames && !level_.climbStarted();
             ++frame, ++sinceTap) {
            if (sinceTap >= ClassLevelSolver::kTapEveryFrames && level_.introWaitsForTap()) {
                level_.press();
                for (int i = 0; i < ClassLevelSolver::kTapFrames; ++i, ++frame)
                    level_.frame();
                level_.release();
                sinceTap = 0;
            }
            level_.frame();
        }
        return level_.climbStarted();
    }

    bool won() const { return level_.wins() > winsBefore_; }

    // The level is won in this process: the run so far is the solution. The level waits for
    // the win panel's next after a win, so the solution presses it as the player would, and its
    // replay goes on to the next level's start.
    void claimWin(int throws) {
        int expected = 0;
        if (!shared_.claimed.compare_exchange_strong(expected, 1))
            return;
        shared_.fixedSteps = level_.fixedSteps();
        shared_.throws = throws;
        pressNextOnWinPanel();
        shared_.frames = level_.frames();
        const std::string comment =
            "Level " + std::to_string(options_.level + 1) + " of the scene " + options_.scene +
            " won from its start by the solver (seed " + std::to_string(options_.seed) +
            ", 60 frames a second, " + std::to_string(throws) +
            " throws), then the win panel's next. Play it with:\n  pylonix --headless --scene " +
            options_.scene + " --level " + std::to_string(options_.level + 1) + " --seed " +
            std::to_string(options_.seed) + " --frames " + std::to_string(level_.frames() + 60) +
            " --replay THIS_FILE";
        std::string why;
        shared_.written = writeFileWhole(options_.replayPath, level_.replayText(comment), why);
        if (!shared_.written)
            note(why);
    }

    // The finger lifts from the winning grab, the panel comes and comes to rest, a tap on it,
    // and the next level begins. A scene without the panel goes on by itself.
    void pressNextOnWinPanel() {
        if (fingerDown_)
            level_.release(fingerY_);
        fingerDown_ = false;
        for (int i = 0; i < ClassLevelSolver::kWinPanelWaitFrames && !level_.winPanelShown(); ++i)
            level_.frame();
        if (!level_.winPanelShown())
            return;
        for (int i = 0; i < ClassLevelSolver::kWinPanelRestFrames; ++i)
            level_.frame();
        level_.press();
        for (int i = 0; i < ClassLevelSolver::kTapFrames; ++i)
            level_.frame();
        level_.release();
        for (int i = 0;
             i < ClassLevelSolver::kNextLevelFrames && level_.levelNow() == options_.level; ++i)
            level_.frame();
    }

    // The finger of one try: down, held (dragged up the screen for a swipe), then lifted. The
    // same for a try and for the choice that follows it, so both play the same. stop is asked
    // after every frame of the hold; true ends it early with the finger still down.
    bool pressAndHold(int hold, bool swipe, const std::function<bool()>& stop) {
        fingerY_ = swipe ? kSwipeFromY : ClassHeadlessLevel::kFingerY;
        level_.press(fingerY_);
        fingerDown_ = true;
        for (int i = 0; i < hold; ++i) {
            level_.frame();
            if (stop && stop())
                return false;
            if (swipe && i < int(std::size(kSwipeYs))) {
                fingerY_ = kSwipeYs[size_t(i)];
                level_.move(fingerY_);
            }
        }
        return true;
    }

    void lift(bool swipe) {
        level_.release(swipe ? kSwipeYs[std::size(kSwipeYs) - 1] : ClassHeadlessLevel::kFingerY);
        fingerDown_ = false;
    }

    // In a copy at the throw's start, waited already: press, hold, lift, watch the flight.
    Try tryHere(int wait, int hold, bool swipe, int throws) {
        Try t;
        t.wait = wait;
        t.hold = hold;
        t.swipe = swipe;
        bool lost = false;
        const bool held = pressAndHold(hold, swipe, [&] {
            if (won()) {
                claimWin(throws + 1);
                t.kind = Try::Won;
                return true;
            }
            lost = level_.heroLost();
            return lost;
        });
        if (!held)
            return t;
        const bool holding = level_.heroHeld();
        t.heldAtLift = holding;
        t.progress = level_.progress();
        t.apex = t.progress;
        lift(swipe);
        for (int i = 0; i < ClassLevelSolver::kFlightFrames; ++i) {
            level_.frame();
            if (won()) {
                claimWin(throws + 1);
                t.kind = Try::Won;
                return t;
            }
            if (level_.heroLost())
                return t;
            t.apex = std::max(t.apex, level_.progress());
        }
        t.kind = holding ? Try::Held : Try::Loose;
        return t;
    }

    // In a copy at the throw's start: waits frame by frame and, every few frames, tries each
    // hold in a copy of its own. Ends early when the hero is lost or falls far below the start.
    int scan(int fd, int throws) {
        const float start = level_.progress();
        for (int wait = 1; wait <= ClassLevelSolver::kMaxWaitFrames && timeLeft(); ++wait) {
            level_.frame();
            if (won()) {
                claimWin(throws);
                Try t;
                t.wait = wait;
                t.kind = Try::Won;
                ClassForkedCopy::writeAll(fd, &t, sizeof t);
                return 0;
            }
            if (level_.heroLost() || level_.progress() < start - 12.0f)
                break;
            if ((wait - 1) % ClassLevelSolver::kWaitStepFrames != 0)
                continue;
            // The holds to try here: the usual ones; longer ones when the longest of those
            // held the hero and the lift then lost him (the pipe above him burned or shone, and
            // a longer hold waits it out); a swipe where it can fire, the hero armed.
            std::vector<std::pair<int, bool>> holds;
            for (int hold : ClassLevelSolver::kHoldFrames)
                holds.emplace_back(hold, false);
            if (level_.heroArmed())
                holds.emplace_back(kSwipeHoldFrames, true);
            for (size_t k = 0; k < holds.size(); ++k) {
                const int hold = holds[k].first;
                const bool swipe = holds[k].second;
                std::string bytes;
                ClassForkedCopy::run(
                    [&](int out) {
                        Try t = tryHere(wait, hold, swipe, throws);
                        return ClassForkedCopy::writeAll(out, &t, sizeof t) ? 0 : 1;
                    },
                    &bytes);
                ++shared_.tries;
                if (bytes.size() != sizeof(Try))
                    continue;
                Try t;
                std::memcpy(&t, bytes.data(), sizeof t);
                ClassForkedCopy::writeAll(fd, &t, sizeof t);
                if (t.kind == Try::Won)
                    return 0;
                const bool longestUsual =
                    !swipe &&
                    hold ==
                        ClassLevelSolver::kHoldFrames[std::size(ClassLevelSolver::kHoldFrames) - 1];
                if (longestUsual && t.kind == Try::Lost && t.heldAtLift)
                    for (int longer : ClassLevelSolver::kLongHoldFrames)
                        holds.emplace_back(longer, false);
            }
        }
        return 0;
    }

    static std::vector<Try> bestChoices(std::vector<Try> tries, int count) {
        std::vector<Try> held;
        for (const Try& t : tries)
            if (t.kind == Try::Held)
                held.push_back(t);
        std::stable_sort(held.begin(), held.end(), [](const Try& a, const Try& b) {
            if (a.progress != b.progress)
                return a.progress > b.progress;
            return a.apex > b.apex;
        });
        // Grabs that hold the hero at the same height are the same pipe: one of them is enough
        // (a swipe with it is another choice: its rocket may have opened the way).
        std::vector<Try> choices;
        for (const Try& t : held) {
            bool seen = false;
            for (const Try& c : choices)
                seen = seen || (std::fabs(c.progress - t.progress) < 0.5f && c.swipe == t.swipe);
            if (!seen)
                choices.push_back(t);
            if (int(choices.size()) >= count)
                break;
        }
        // A grab that holds nothing but throws the hero higher than a throw of his own would (a
        // spring's) is a way past a run of pipes no grab survives: the last choice, the highest.
        const Try* thrown = nullptr;
        for (const Try& t : tries)
            if (t.kind == Try::Loose && t.apex - t.progress > ClassLevelSolver::kThrownRise &&
                (!thrown || t.apex > thrown->apex))
                thrown = &t;
        if (thrown)
            choices.push_back(*thrown);
        return choices;
    }

    // From a throw's start (the hero in the air or on his first pipe): find the timings worth
    // following, then follow each in a copy until one wins.
    bool throwFrom(int throws) {
        if (throws >= options_.maxThrows || !timeLeft())
            return false;
        // A run that has not risen for some throws (grabbing along under a ceiling, or back and
        // forth between two pipes) is given up for the next choice; at the tower's top, where a
        // lever may wait beside the hero, rising is no longer the way.
        startProgress_.push_back(level_.progress());
        const size_t back = ClassLevelSolver::kStallThrows;
        const bool belowTop =
            startProgress_.back() < level_.towerHeight() - ClassLevelSolver::kTopMargin;
        if (belowTop && startProgress_.size() > back &&
            startProgress_.back() <
                startProgress_[startProgress_.size() - 1 - back] + ClassLevelSolver::kStallRise)
            return false;
        int deepest = shared_.deepest.load();
        while (throws > deepest && !shared_.deepest.compare_exchange_weak(deepest, throws)) {
        }
        std::string bytes;
        ClassForkedCopy::run([&](int fd) { return scan(fd, throws); }, &bytes);
        std::vector<Try> tries(bytes.size() / sizeof(Try));
        if (!tries.empty())
            std::memcpy(tries.data(), bytes.data(), tries.size() * sizeof(Try));
        for (const Try& t : tries)
            if (t.kind == Try::Won)
                return true;
        for (const Try& choice : bestChoices(tries, options_.choicesPerThrow)) {
            int code = ClassForkedCopy::run(
                [&](int) {
                    for (int i = 0; i < choice.wait; ++i)
                        level_.frame();
                    pressAndHold(choice.hold, choice.swipe != 0, nullptr);
                    lift(choice.swipe != 0);
                    return throwFrom(throws + 1) ? 0 : 1;
                },
                nullptr);
            if (code == 0)
                return true;
            if (!timeLeft())
                return false;
        }
        return false;
    }
};
}  // namespace

ClassLevelSolver::Result ClassLevelSolver::solve(const Options& options) {
    Result result;
    const Clock::time_point started = Clock::now();
    void* memory =
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        result.why = "no memory to share with the search";
        return result;
    }
    Shared* shared = new (memory) Shared();
    const Clock::time_point deadline =
        started +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    const int code = ClassForkedCopy::run(
        [&](int) {
            Search search(options, *shared, deadline);
            return search.run();
        },
        nullptr);
    result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    result.tries = shared->tries.load();
    result.solved = code == 0 && shared->claimed.load() == 1 && shared->written;
    if (result.solved) {
        result.fixedSteps = shared->fixedSteps;
        result.frames = shared->frames;
        result.throws = shared->throws;
    } else if (shared->problem[0] != '\0') {
        result.why = shared->problem;
    } else if (code < 0) {
        result.why = "the search could not start";
    } else {
        result.why =
            Clock::now() >= deadline
                ? "time ran out after " + std::to_string(shared->deepest.load()) + " throws"
                : "no timing went on after " + std::to_string(shared->deepest.load()) + " throws";
    }
    shared->~Shared();
    munmap(memory, sizeof(Shared));
    return result;
}

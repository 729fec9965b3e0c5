#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace px {

struct RoutineState {
    Routine::Handle handle;
    RoutineId id = 0;
    HandleId owner{};
    WaitKind wait = WaitKind::None;
    double due = 0;
    std::function<bool()> until;
    RoutineState* parent = nullptr;  // the routine that awaits this one
    bool running = false;
    bool finished = false;
};

// Runs waiting routines. The world calls tick() at the points of the frame where each kind of
// wait ends; a routine started during a tick first resumes at the next one.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineId start(HandleId owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(HandleId owner);
    // Resumes the routines waiting for `kind` whose wait is over.
    void tick(WaitKind kind, double scaledTime, double unscaledTime);
    size_t count() const { return routines_.size(); }
    // Used by the awaitables: the clock values that a wait of seconds counts from.
    double scaledNow = 0;
    double unscaledNow = 0;

    static RoutineScheduler* current();
    static void setCurrent(RoutineScheduler* scheduler);

    // Starts `child` for `parent`, which resumes when the child ends.
    void startChild(RoutineState* parent, Routine::Handle child);

private:
    bool isDue(const RoutineState& s, WaitKind kind, double scaled, double unscaled) const;
    void resume(RoutineState* state);
    void finish(RoutineState* state);
    void sweep();

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<RoutineState*> scratch_;
    RoutineId nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace px

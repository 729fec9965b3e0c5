/*
 * Keeps one heap-allocated state per coroutine and resumes it when its wait ends. start() runs a
 * routine at once up to its first co_await; the awaiter records in the state what it waits for,
 * and a later tick() resumes it. An awaited routine becomes an entry of its own whose end resumes
 * the parent. While ticking_ is above zero, finish() and stopAll() leave finished entries in place
 * for a later sweep(), because raw pointers to them are in use.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/scene/Log.h"

namespace px {
namespace {
RoutineScheduler* gCurrent = nullptr;
}

void Routine::promise_type::unhandled_exception() {
    // Rethrowing gives access to the exception's message. As it is swallowed after logging, the
    // coroutine goes on to its final suspend and ends like one that returned, so a waiting parent
    // resumes.
    try {
        throw;
    } catch (const std::exception& e) {
        logError("Routine", "failed", "what", e.what());
    } catch (...) {
        logError("Routine", "failed", "what", "unknown");
    }
}

void Routine::await_suspend(Handle parent) {
    RoutineScheduler::current()->startChild(parent.promise().state, release());
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    RoutineScheduler* scheduler = RoutineScheduler::current();
    s->wait = kind;
    // The wait counts from the scheduler's clock: 0.5 seconds begun at scaled time 2.0 end at the
    // first frame point where that time reaches 2.5.
    if (kind == WaitKind::Seconds)
        s->due = scheduler->scaledNow + seconds;
    if (kind == WaitKind::UnscaledSeconds)
        s->due = scheduler->unscaledNow + seconds;
    if (kind == WaitKind::Until)
        s->until = std::move(until);
}

RoutineScheduler* RoutineScheduler::current() {
    return gCurrent;
}
void RoutineScheduler::setCurrent(RoutineScheduler* scheduler) {
    gCurrent = scheduler;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : routines_)
        if (s->handle)
            s->handle.destroy();
}

RoutineId RoutineScheduler::start(HandleId owner, Routine routine) {
    Routine::Handle h = routine.release();
    // An empty routine gives 0, which is no valid id because nextId_ starts at 1.
    if (!h)
        return 0;
    auto state = std::make_unique<RoutineState>();
    state->handle = h;
    state->id = nextId_++;
    state->owner = owner;
    h.promise().state = state.get();
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    // Read before resume(), which may run the routine to its end and sweep the state away.
    RoutineId id = raw->id;
    resume(raw);
    return id;
}

void RoutineScheduler::startChild(RoutineState* parent, Routine::Handle child) {
    parent->wait = WaitKind::Child;
    auto state = std::make_unique<RoutineState>();
    state->handle = child;
    state->id = nextId_++;
    // Sharing the owner lets stopAll() reach the child as well as its parent.
    state->owner = parent->owner;
    state->parent = parent;
    child.promise().state = state.get();
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    resume(raw);
}

void RoutineScheduler::resume(RoutineState* s) {
    s->wait = WaitKind::None;
    s->running = true;
    ++ticking_;
    s->handle.resume();
    --ticking_;
    s->running = false;
    // finished can already be set here if the routine was stopped while it ran.
    if (s->finished || s->handle.done())
        finish(s);
}

void RoutineScheduler::finish(RoutineState* s) {
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    // A routine that was stopped during its own run arrives with finished set, and then its parent
    // is not resumed.
    bool wasFinished = s->finished;
    s->finished = true;
    RoutineState* parent = s->parent;
    s->parent = nullptr;
    if (!wasFinished && parent && !parent->finished && parent->wait == WaitKind::Child)
        resume(parent);
    if (ticking_ == 0)
        sweep();
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& s : routines_) {
        if (s->id != id || s->finished)
            continue;
        // A coroutine may be destroyed only while it is suspended, so a running one is just
        // marked.
        if (s->running) {
            s->finished = true;  // destroyed when its resume returns
        } else {
            // Stopping a routine also stops the child it waits for.
            for (auto& c : routines_)
                if (c->parent == s.get())
                    c->parent = nullptr;
            s->parent = nullptr;
            // This may sweep and erase from routines_, so the loop must not go on after it.
            finish(s.get());
        }
        return;
    }
}

void RoutineScheduler::stopAll(HandleId owner) {
    // The raised count prevents a sweep during the loop, for instance when destroying a coroutine
    // runs a local's destructor that calls stop().
    ++ticking_;
    for (auto& s : routines_) {
        if (s->owner != owner || s->finished)
            continue;
        s->parent = nullptr;
        if (s->running) {
            s->finished = true;
        } else {
            s->finished = true;
            if (s->handle) {
                s->handle.destroy();
                s->handle = {};
            }
        }
    }
    --ticking_;
    if (ticking_ == 0)
        sweep();
}

bool RoutineScheduler::isDue(const RoutineState& s, WaitKind kind, double scaled,
                             double unscaled) const {
    if (s.finished || s.running)
        return false;
    if (kind == WaitKind::Frame) {
        // The frame point also ends waits of seconds and conditions.
        switch (s.wait) {
            case WaitKind::Frame:
                return true;
            case WaitKind::Seconds:
                // The tolerance absorbs rounding in the clock: a wait due at 2.5 ends at 2.4999995
                // instead of one frame later.
                return scaled + 1e-6 >= s.due;
            case WaitKind::UnscaledSeconds:
                return unscaled + 1e-6 >= s.due;
            case WaitKind::Until:
                return !s.until || s.until();
            default:
                return false;
        }
    }
    return s.wait == kind;
}

void RoutineScheduler::tick(WaitKind kind, double scaled, double unscaled) {
    scaledNow = scaled;
    unscaledNow = unscaled;
    // Only the routines waiting now take part; those that start or wait again during this tick
    // wait for the next one.
    scratch_.clear();
    for (auto& s : routines_)
        if (isDue(*s, kind, scaled, unscaled))
            scratch_.push_back(s.get());
    if (scratch_.empty())
        return;
    std::vector<RoutineState*> due;
    due.swap(scratch_);
    ++ticking_;
    // The checks are repeated because a routine resumed earlier in this loop may have stopped a
    // later one. The pointers stay valid, since ticking_ holds back the sweep.
    for (RoutineState* s : due)
        if (!s->finished && !s->running && s->wait != WaitKind::None && s->wait != WaitKind::Child)
            resume(s);
    --ticking_;
    due.clear();
    scratch_.swap(due);
    sweep();
}

void RoutineScheduler::sweep() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) {
        if (!s->finished || s->running)
            return false;
        if (s->handle)
            s->handle.destroy();
        return true;
    });
}

}  // namespace px

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace px {

class Behaviour;

// The behaviours one phase of the frame calls (fixed step, update or late update): those whose
// class has the operation and that are enabled on an active object, in the order they became
// part of the scene (their serial). Only what has work is walked.
//
// The list may change while it is walked: a behaviour removed is never called; one added behind
// the walk's place waits for the next walk, one added ahead of it is reached (as it would be in a
// walk over every behaviour); those newer than the walk's limit are left for the next walk.
// Removal leaves a hole the walk steps over, so re-enabling in the same frame is cheap; holes are
// closed by compact() between walks.
class PhaseList {
public:
    void add(Behaviour* behaviour, uint64_t serial);
    void remove(uint64_t serial);
    // Calls fn for every behaviour in the list whose serial is below limit.
    template <class Fn>
    void walk(uint64_t limit, Fn&& fn);
    // Closes the holes; never during a walk.
    void compact();
    // Behaviours in the list (holes not counted).
    size_t size() const { return entries_.size() - holes_; }

private:
    struct Entry {
        uint64_t serial;
        Behaviour* behaviour;  // null: a hole left by a removal
    };
    static constexpr size_t kNotWalking = SIZE_MAX;

    // The first entry whose serial is not below serial.
    size_t positionOf(uint64_t serial) const;

    // Puts the place back when fn throws, so the list is never left marked as being walked.
    class WalkGuard {
    public:
        explicit WalkGuard(size_t& cursor) : cursor_(cursor) { cursor_ = 0; }
        ~WalkGuard() { cursor_ = kNotWalking; }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

    private:
        size_t& cursor_;
    };

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    size_t cursor_ = kNotWalking;  // the entry being called during a walk
};

template <class Fn>
void PhaseList::walk(uint64_t limit, Fn&& fn) {
    WalkGuard guard(cursor_);
    for (; cursor_ < entries_.size(); ++cursor_) {
        // Copied out: a call may insert into the list and move its storage.
        Entry entry = entries_[cursor_];
        if (entry.serial >= limit)
            break;
        if (entry.behaviour)
            fn(entry.behaviour);
    }
}

}  // namespace px

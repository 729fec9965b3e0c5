#pragma once
#include <cstdint>

namespace px {

// What a tween factory returns: a weak name for the tween, safe to keep after the tween (or its
// world) is gone. Tween ids are never reused in a process.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    // Still running (waiting for its delay included).
    bool isActive() const;
    // Stops it where it is; its completion callback is not called.
    void kill() const;

private:
    uint64_t id_ = 0;
};

}  // namespace px

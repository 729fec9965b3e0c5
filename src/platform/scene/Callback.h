#pragma once
#include <functional>
#include <type_traits>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {

// A stored call with no argument. When it is bound to a behaviour it remembers that receiver
// weakly and is skipped once the receiver is gone, so nothing calls into a destroyed object.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    // A call with no receiver to check (a free function or a lambda that captures nothing
    // that can die).
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&> &&
                                                !std::is_same_v<std::decay_t<F>, Callback>>>
    Callback(F&& fn) : fn_(std::forward<F>(fn)) {}
    Callback(const Behaviour* receiver, std::function<void()> fn)
        : fn_(std::move(fn)), receiver_(receiver), bound_(receiver != nullptr) {}
    template <class T>
    Callback(T* receiver, void (T::*method)())
        : fn_([receiver, method] { (receiver->*method)(); }), receiver_(receiver), bound_(true) {}

    explicit operator bool() const { return bool(fn_); }
    bool receiverAlive() const { return !bound_ || receiver_.get() != nullptr; }
    // Calls when set and the receiver lives; returns whether it called.
    bool operator()() const {
        if (!fn_ || !receiverAlive())
            return false;
        fn_();
        return true;
    }

private:
    std::function<void()> fn_;
    Handle<Behaviour> receiver_;
    bool bound_ = false;
};

}  // namespace px

#pragma once
#include <cstdint>
#include <type_traits>

namespace px {

class Object;
class Behaviour;

// The identity of an object or behaviour: a slot in the world's table and the generation that
// lived in it. Generations are unique for the whole process, so a handle that outlived its
// target (or its world) never resolves to something else.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

namespace detail {
// Looks the id up in the current world; null when the target is gone or was destroyed.
void* resolveHandle(HandleId id);
HandleId idOf(const Object* object);
HandleId idOf(const Behaviour* behaviour);
}  // namespace detail

// A weak reference to an object or a behaviour: reads as empty once the target is destroyed.
// Only handles are kept across frames, never raw pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : id_(target ? detail::idOf(target) : HandleId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    T* get() const {
        if (!id_)
            return nullptr;
        void* raw = detail::resolveHandle(id_);
        // Objects first: the check must not need Object to be complete.
        if constexpr (std::is_same_v<T, Object> || std::is_same_v<T, const Object>) {
            return static_cast<T*>(raw);
        } else {
            return static_cast<T*>(static_cast<Behaviour*>(raw));
        }
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isSet() const { return bool(id_); }
    void reset() { id_ = {}; }
    HandleId id() const { return id_; }
    bool operator==(const Handle& other) const { return id_ == other.id_; }

    // Builds a handle from a raw id (the scene loader and the cloner use this).
    static Handle fromId(HandleId id) {
        Handle h;
        h.id_ = id;
        return h;
    }

private:
    HandleId id_{};
};

}  // namespace px

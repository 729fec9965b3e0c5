#pragma once
// Internal to the physics module.
#include <cstdint>

namespace px {

struct BodyRecord;

// What the pair filter and the contact reader know of a Bullet collision object: the user
// pointer of every collision object the module makes points at one of these.
struct ProxyInfo {
    enum class Kind : uint8_t { Collider, Body };
    Kind kind = Kind::Collider;
    bool trigger = false;
    uint32_t layerBits = 0;      // the layers of its colliders, as a mask
    BodyRecord* body = nullptr;  // the body it belongs to (a body's own proxy: itself)
};

}  // namespace px

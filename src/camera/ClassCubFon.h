#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>

#include "camera/ClassBaseCubFon.h"
#include "generation/Limits.h"

class ClassCubCollection;

// A background cube that drifts along one axis through the stretch from endPos (negative) to 0
// and wraps round at its ends, at a speed and in a direction of its own. Its section of the wall
// moves it on each fixed step: a wall holds hundreds of cubes, and one walk over a section's
// cubes costs a fraction of a fixed step of their own each.
class ClassCubFon : public ClassBaseCubFon {
    PX_BEHAVIOUR(ClassCubFon, ClassBaseCubFon)
public:
    static constexpr float kSpeedDivider = 1.5f;

    float speed = -0.1f;
    Limits rangeSpeedMove{0.01f, 0.05f};
    float endPos = -20.0f;
    glm::vec3 newPos{0.0f};
    bool x = false;
    bool y = false;
    bool z = false;
    bool isMoveAlow = true;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    // One fixed step of drift (nothing when held or without an axis).
    void drift();
    // The next place on the drift axis from the present one.
    float nextOnAxis(float present) const;
    // The drift axis: 0, 1 or 2, or -1 when none is set.
    int axis() const;

private:
    friend class ClassCubCollection;
    // The section whose list it is in, and where, while it drifts. A copy (a clone of the
    // cube) starts in no list: it joins its own section when enabled.
    struct Place {
        ClassCubCollection* section = nullptr;
        size_t slot = SIZE_MAX;
        Place() = default;
        Place(const Place&) {}
        Place& operator=(const Place&) { return *this; }
        void clear() {
            section = nullptr;
            slot = SIZE_MAX;
        }
    };
    Place place_;
};

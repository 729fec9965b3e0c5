/*
 * Stores one 32-bit row per layer, where bit b of row a tells whether the two collide. setIgnore
 * writes both rows, which keeps the answer the same from either side. A layer outside 0 to 31
 * collides with nothing, and the setters ignore it.
 */
#include "platform/physics/LayerMatrix.h"

namespace px {

LayerMatrix::LayerMatrix() {
    collide_.fill(~0u);
    names_[0] = "Default";
}

bool LayerMatrix::collides(int a, int b) const {
    return valid(a) && valid(b) && (collide_[size_t(a)] & (1u << b)) != 0;
}

void LayerMatrix::setIgnore(int a, int b, bool ignore) {
    if (!valid(a) || !valid(b))
        return;
    if (ignore) {
        collide_[size_t(a)] &= ~(1u << b);
        collide_[size_t(b)] &= ~(1u << a);
    } else {
        collide_[size_t(a)] |= 1u << b;
        collide_[size_t(b)] |= 1u << a;
    }
}

// Walks the bits of layersA from the lowest: a set of 5 tests rows 0 and 2 against layersB. An
// empty set on either side gives false.
bool LayerMatrix::anyCollide(uint32_t layersA, uint32_t layersB) const {
    for (int layer = 0; layersA != 0; ++layer, layersA >>= 1)
        if ((layersA & 1u) && (collide_[size_t(layer)] & layersB))
            return true;
    return false;
}

const std::string& LayerMatrix::name(int layer) const {
    static const std::string none;
    return valid(layer) ? names_[size_t(layer)] : none;
}

void LayerMatrix::setName(int layer, std::string name) {
    if (valid(layer))
        names_[size_t(layer)] = std::move(name);
}

int LayerMatrix::layerOf(const std::string& name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // Of layers sharing a name, the lowest is returned.
    if (name.empty())
        return -1;
    for (int layer = 0; layer < kLayers; ++layer)
        if (names_[size_t(layer)] == name)
            return layer;
    return -1;
}

}  // namespace px

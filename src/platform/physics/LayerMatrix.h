#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace px {

// The 32 physics layers: their names and which pairs of layers collide. Every pair collides
// unless it is set to ignore; the matrix is symmetric.
class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix();

    bool collides(int a, int b) const;
    void setIgnore(int a, int b, bool ignore);
    // The layers that `layer` collides with, as a mask.
    uint32_t collisionMask(int layer) const { return valid(layer) ? collide_[size_t(layer)] : 0; }
    // True when some layer of the first set collides with some layer of the second.
    bool anyCollide(uint32_t layersA, uint32_t layersB) const;

    const std::string& name(int layer) const;
    void setName(int layer, std::string name);
    // The layer of that name, or -1.
    int layerOf(const std::string& name) const;

    static bool valid(int layer) { return layer >= 0 && layer < kLayers; }

private:
    std::array<uint32_t, kLayers> collide_;
    std::array<std::string, kLayers> names_;
};

}  // namespace px

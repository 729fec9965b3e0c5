#pragma once
#include <glm/vec4.hpp>

namespace px {

// A behaviour with a list of materials whose colours tweens can change (a mesh renderer).
class MaterialColorTarget {
public:
    virtual ~MaterialColorTarget() = default;
    virtual int materialCount() const = 0;
    // index is below materialCount().
    virtual glm::vec4 materialColor(int index) const = 0;
    virtual void setMaterialColor(int index, const glm::vec4& color) = 0;
};

}  // namespace px

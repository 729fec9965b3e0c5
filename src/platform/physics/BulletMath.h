#pragma once
// Internal to the physics module: conversions between GLM and Bullet values.
#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace px {

inline btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform makeTransform(const glm::quat& rotation, const glm::vec3& position) {
    return btTransform(toBt(rotation), toBt(position));
}

// Bit-for-bit equality: a pose that did not change is not written again.
inline bool sameTransform(const btTransform& a, const btTransform& b) {
    const btMatrix3x3& ba = a.getBasis();
    const btMatrix3x3& bb = b.getBasis();
    for (int r = 0; r < 3; ++r)
        if (!(ba[r] == bb[r]))
            return false;
    return a.getOrigin() == b.getOrigin();
}

}  // namespace px

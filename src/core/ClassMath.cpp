/*
 * Maps a number from one range to another by way of a percentage, and does small geometry on
 * segments and angles. The functions keep no state.
 */
#include "core/ClassMath.h"

#include <algorithm>
#include <cmath>

namespace {
// The ends of the range must differ, as their difference is the divisor. In (10, 20) the number 15
// gives 50, and in (20, 10) it gives 50 too. Without clamp, 25 in (10, 20) gives 150.
float percentOf(glm::vec2 range, float number, bool clamp) {
    // A range may be written high to low: clamp between its two ends whichever comes first
    // (std::clamp with its bounds swapped is undefined).
    if (clamp)
        number = std::clamp(number, std::min(range.x, range.y), std::max(range.x, range.y));
    return (number - range.x) * 100.0f / (range.y - range.x);
}
}  // namespace

float ClassMath::GetAnalogNumOnOtherMassive_HightHight(glm::vec2 first, float number,
                                                       glm::vec2 other, bool clamp) {
    float t = percentOf(first, number, clamp);
    return (other.y - other.x) * t / 100.0f + other.x;
}

// Meant for a second range written high to low: 25 percent of (200, 0) is 200 - 200 * 25 / 100 =
// 150.
float ClassMath::GetAnalogNumOnOtherMassive_HightLow(glm::vec2 first, float number, glm::vec2 other,
                                                     bool clamp) {
    float t = percentOf(first, number, clamp);
    return other.x - (other.x - other.y) * t / 100.0f;
}

glm::vec3 ClassMath::GetPointOnSegment(glm::vec3 start, glm::vec3 end, float distance) {
    float length = glm::length(end - start);
    // Equal ends have no direction, and the division below would be by zero.
    if (distance == 0 || length == 0)
        return start;
    // The distance is not limited to the segment: from (0, 0, 0) to (10, 0, 0), 4 gives x = 4, 15
    // gives x = 15 beyond the end, and a negative one lands before the start.
    return start + (end - start) * (distance / length);
}

glm::vec2 ClassMath::GetPointOnSegment(float sx, float sy, float ex, float ey, float distance) {
    glm::vec2 start(sx, sy), end(ex, ey);
    float length = glm::length(end - start);
    if (distance == 0 || length == 0)
        return start;
    return start + (end - start) * (distance / length);
}

// The angle at b in radians, from 0 to pi, without a sign for direction. Both a and c must differ
// from b, as the lengths are divisors. For (1, 0), (0, 0), (0, 1) the dot product is 0, giving pi
// / 2.
float ClassMath::GetAngleFrom3Points(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    glm::vec2 ba = a - b, bc = c - b;
    return std::acos(glm::dot(ba, bc) / (glm::length(ba) * glm::length(bc)));
}

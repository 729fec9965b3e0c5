#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Object.h"

// Stateless numeric helpers.
class ClassMath {
public:
    // A linear map of the number from the first range onto the other; with the flag set the
    // number is first clamped to the first range.
    static float GetAnalogNumOnOtherMassive_HightHight(glm::vec2 firstMassive,
                                                       float numOnFirstMassive,
                                                       glm::vec2 otherMassive,
                                                       bool isLimitNumFirstMassiveMinMax);
    // The same map, written for a target range that runs from high to low.
    static float GetAnalogNumOnOtherMassive_HightLow(glm::vec2 firstMassive,
                                                     float numOnFirstMassive,
                                                     glm::vec2 otherMassive,
                                                     bool isLimitNumFirstMassiveMinMax);
    // The point at a distance from the start along the line to the end (beyond it if longer).
    static glm::vec3 GetPointOnSegment(glm::vec3 startPoint, glm::vec3 endPoint, float distance);
    static glm::vec2 GetPointOnSegment(float startX, float startY, float endX, float endY,
                                       float distance);
    // The angle at b, in radians, between the directions to a and to c (NaN if a or c is b).
    static float GetAngleFrom3Points(glm::vec2 a, glm::vec2 b, glm::vec2 c);
};

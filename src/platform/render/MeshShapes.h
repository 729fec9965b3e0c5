#pragma once
#include <string>

#include "platform/render/MeshData.h"

namespace px {

// The built-in shapes, sized like the colliders of the same names: each fits the unit box or
// stands along Y with radius 0.5.
//   cylinder: radius 0.5, from y -1 to 1 (height 2) unless a length is given, capped;
//   capsule:  radius 0.5, from y -1 to 1 including the half-sphere caps;
//   sphere:   radius 0.5;           box: from -0.5 to 0.5 on every axis;
//   cone:     base of radius 0.5 at y -0.5, tip at y 0.5;
//   plane:    10 x 10 in XZ facing up (+Y);   quad: 1 x 1 in XY facing -Z (towards a camera
//             that looks along +Z at it).
// segments: around the Y axis (3 or more); rings: from pole to pole (2 or more, even for the
// capsule), or for the cylinder bands along its height (1 or more). Results are finished
// (bounds and serial set).
class MeshShapes {
public:
    static MeshData cylinder(int segments, int rings = 1, float length = 2.0f);
    static MeshData capsule(int segments, int rings);
    static MeshData sphere(int segments, int rings);
    static MeshData box();
    static MeshData cone(int segments);
    static MeshData plane();
    static MeshData quad();
};

}  // namespace px

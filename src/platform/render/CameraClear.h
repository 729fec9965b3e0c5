#pragma once

namespace px {

// What a camera clears before it draws. Scene data writes the number.
enum class CameraClear {
    Color = 0,    // its background colour and the depth: the usual first camera
    Depth = 1,    // the depth only: draws over the cameras before it
    Nothing = 2,  // neither
};

}  // namespace px

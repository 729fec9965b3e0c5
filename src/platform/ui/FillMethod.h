#pragma once

namespace px {

// How much of an image shows when it is filled partly.
enum class FillMethod {
    None,        // all of it
    Horizontal,  // a bar growing from the left (origin 0) or the right (origin 1)
    Radial,      // a pie growing from the top (origin 0), right (1), bottom (2) or left (3)
};

}  // namespace px

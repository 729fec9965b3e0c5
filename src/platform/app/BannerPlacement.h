#pragma once
#include <vector>

namespace px {

// Where a banner goes so that it covers no other text on the screen: the highest place from its
// authored top downwards that is clear of every row the texts take, or the authored top when the
// screen has no such place (a banner must show even over a screen full of words).
class BannerPlacement {
public:
    // Rows in canvas units, y up.
    struct Rows {
        float low;
        float high;
    };
    // The banner's top; it is height tall and keeps gap from the texts it clears.
    static float clearTop(float authoredTop, float height, float gap,
                          const std::vector<Rows>& taken);
};

}  // namespace px

#pragma once

namespace px {

// What the renderer did in one frame.
struct FrameStats {
    int passes = 0;
    int drawCalls = 0;
    int instances = 0;
    long long triangles = 0;
    int particles = 0;
};

}  // namespace px

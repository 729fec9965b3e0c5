#pragma once
// The real window on SDL's offscreen driver (EGL and a software GL in CI). When no GL context
// can be made at all the test fails, naming the reason: a picture test must never pass by
// drawing nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/Window.h"
#include "platform/scene/AppConfig.h"

namespace render_test {

inline void openOffscreen(px::Window& window, glm::ivec2 size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    px::AppConfig config;
    config.width = size.x;
    config.height = size.y;
    config.sizeGiven = true;
    std::string error;
    ASSERT_TRUE(window.open(config, true, error)) << "cannot make a GL 3.3 context: " << error;
}

}  // namespace render_test

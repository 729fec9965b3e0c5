// For the test programs that draw with a real GL context (render, ui_gl): the GL driver stays
// loaded for the whole program, so that LeakSanitizer can name the driver's own leaks (Mesa and
// LLVM keep a few allocations for the life of the process) and the suppressions in
// tests/lsan.supp, which name only those libraries, apply. Without this SDL unloads the driver
// when the last window closes, and its leaks show up with no library to name.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" PX_TEST_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}

namespace {
class GlDriverEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The tests run without a display; SDL_VIDEODRIVER, when set, still wins.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // References of our own to the video subsystem and its GL library: closing a window
        // then keeps the driver.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            SDL_GL_LoadLibrary(nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new GlDriverEnvironment);
}  // namespace

// A gamepad's buttons reach the game as the keys the keyboard plays with.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "OffscreenWindow.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace {
using px::InputEvent;
using Kind = px::InputEvent::Kind;

// One controller event to be faked: type is SDL's button-down or button-up event type, button the
// SDL button it concerns.
struct PadPress {
    Uint32 type;
    Uint8 button;
};

// Puts a made-up controller event in SDL's queue, where it waits for pumpEvents. SDL copies the
// event, so the local one may go out of scope.
void push(const PadPress& press) {
    SDL_Event e{};
    e.type = press.type;
    e.cbutton.which = 0;
    e.cbutton.button = press.button;
    // SDL states a press twice, in the type and in this field. Both are set to agree, so it does
    // not matter which one the window reads.
    e.cbutton.state = press.type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

InputEvent key(const char* name, bool pressed) {
    return {Kind::Key, 0, 0, name, pressed};
}

constexpr Uint32 kDown = SDL_CONTROLLERBUTTONDOWN;
constexpr Uint32 kUp = SDL_CONTROLLERBUTTONUP;

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct PadCase {
    const char* name;
    std::vector<PadPress> presses;
    std::vector<InputEvent> heard;
};

class GamePad : public ::testing::TestWithParam<PadCase> {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no case runs without a
    // window.
    void SetUp() override { render_test::openOffscreen(window, {540, 960}); }
    px::World world;
    px::Window window;
};

TEST_P(GamePad, ButtonsAreTheFingerAndTheBackKey) {
    for (const PadPress& press : GetParam().presses)
        push(press);
    // The order matters: pumpEvents takes the queued events into the world, and the frame after it
    // makes them readable through frameEvents().
    ASSERT_TRUE(window.pumpEvents(world));
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(world.system<px::Input>()->frameEvents(), GetParam().heard);
}

// The last case includes SDL's own BACK button: despite its name it is not the back key, Start is.
INSTANTIATE_TEST_SUITE_P(Buttons, GamePad,
                         ::testing::Values(PadCase{"SouthIsTheFinger",
                                                   {{kDown, SDL_CONTROLLER_BUTTON_A},
                                                    {kUp, SDL_CONTROLLER_BUTTON_A}},
                                                   {key("space", true), key("space", false)}},
                                           PadCase{"StartIsBack",
                                                   {{kDown, SDL_CONTROLLER_BUTTON_START},
                                                    {kUp, SDL_CONTROLLER_BUTTON_START}},
                                                   {key("back", true), key("back", false)}},
                                           PadCase{"OtherButtonsSayNothing",
                                                   {{kDown, SDL_CONTROLLER_BUTTON_B},
                                                    {kDown, SDL_CONTROLLER_BUTTON_X},
                                                    {kUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
                                                    {kDown, SDL_CONTROLLER_BUTTON_BACK}},
                                                   {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button is pressed and never released by the pad. Losing the focus has to produce the
// release, or the key would stay held. Both events fall in one pump, so one frame hears them in
// order.
TEST(GamePadFocus, LosingTheFocusLetsGoOfAHeldSouthButton) {
    px::World world;
    px::Window window;
    render_test::openOffscreen(window, {540, 960});
    push({kDown, SDL_CONTROLLER_BUTTON_A});
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    ASSERT_TRUE(window.pumpEvents(world));
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(world.system<px::Input>()->frameEvents(),
              (std::vector<InputEvent>{key("space", true), key("space", false)}));
}

}  // namespace

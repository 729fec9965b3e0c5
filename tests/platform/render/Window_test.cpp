// The window: its size, and SDL events turned into the game's input, focus and pause.
#include <SDL.h>
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

using px::InputEvent;
using Kind = px::InputEvent::Kind;

namespace {
// Events go into SDL's own queue, so nothing reaches the game until pumpEvents reads them, in the
// order they were pushed. The which value tells the real mouse (0 in these tests) from
// SDL_TOUCH_MOUSEID, and the button state is worked out from the type so that the two agree.
void pushMouseButton(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushMouseMotion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// Finger positions are fractions of the window, not pixels as for the mouse. The touch device is
// the same for each call, so only the finger id tells one touch from another.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// SDL sends a held key as further key-down events with the repeat flag set, which is how the
// second space press below differs from the first.
void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void pushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// An expected pointer event has an empty name and pressed false, even for Down, so only the kind
// separates a press from a release.
InputEvent pointer(Kind kind, float x, float y) {
    return {kind, x, y, "", false};
}
// Presses and releases of a key share one kind, and the pressed flag tells them apart. The
// position is zero.
InputEvent key(const char* name, bool pressed) {
    return {Kind::Key, 0, 0, name, pressed};
}
}  // namespace

// Writes down the focus and pause notices behaviours hear, in order.
class FocusProbe : public px::Behaviour {
    PX_BEHAVIOUR(FocusProbe, px::Behaviour)
public:
    std::vector<std::string> heard;
    void onApplicationFocus(bool focus) override {
        heard.push_back(focus ? "focus" : "focus lost");
    }
    void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};
PX_REGISTER(FocusProbe) {}

class WindowEvents : public ::testing::Test {
protected:
    // At 540 by 960 the play area fills the window with no bars, so pointer positions can be
    // compared directly with the window pixels that were pushed.
    void SetUp() override { render_test::openOffscreen(window, {540, 960}); }
    // This frame's input after the window's events are pumped.
    std::vector<InputEvent> pumpAndFrame() {
        // The pump comes before the frame so that this frame takes in what was just queued. The
        // list is returned by value, so it outlives the next frame.
        EXPECT_TRUE(window.pumpEvents(world));
        world.frame(1.0f / 60.0f);
        return world.system<px::Input>()->frameEvents();
    }
    // Members are destroyed in reverse order, so the window goes first, while the world is still
    // alive.
    px::World world;
    px::Window window;
};

TEST_F(WindowEvents, TheWindowOpensAtTheSizeAskedForWithItsRenderer) {
    EXPECT_EQ(window.size(), glm::ivec2(540, 960));
    EXPECT_EQ(window.drawableSize(), glm::ivec2(540, 960));
    EXPECT_EQ(window.playArea().viewport(), (px::PixelRect{0, 0, 540, 960}));
    EXPECT_EQ(px::PlayArea::current().viewport(), window.playArea().viewport());
    ASSERT_NE(px::Renderer::current(), nullptr);
    EXPECT_FALSE(px::Renderer::current()->description().empty());
    // One window at a time.
    px::Window second;
    std::string error;
    // The fixture's window is still open here, so the second one must refuse with false and put
    // the reason in error.
    EXPECT_FALSE(second.open(px::AppConfig{}, true, error));
    EXPECT_NE(error.find("already open"), std::string::npos) << error;
}

TEST_F(WindowEvents, TheMouseAndOneFingerAreTheFingerAndEachTouchCountsOnce) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 200);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 100,
                    200);  // made up from a touch
    pushMouseMotion(0, 110, 210);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 110, 210);  // not the finger
    // Finger 7 would land at 486, 864, but the left button is still down, so it makes no Down of
    // its own.
    pushFinger(SDL_FINGERDOWN, 7, 0.9f, 0.9f);                            // the mouse holds it
    pushMouseButton(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 120, 220);
    pushMouseMotion(0, 130, 230);  // hovering: nothing
    // Of the seven events pushed, only the real left button's press, drag and release come
    // through.
    EXPECT_EQ(pumpAndFrame(),
              (std::vector<InputEvent>{pointer(Kind::Down, 100, 200), pointer(Kind::Move, 110, 210),
                                       pointer(Kind::Up, 120, 220)}));

    // Touches come as fractions of the window; a second finger is ignored while one is down.
    pushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
    // Finger 4 arrives while finger 3 holds the pointer, so its press, motion and release are all
    // dropped. Above all, its release must not end finger 3's touch, which goes on to 0.5, 0.75.
    pushFinger(SDL_FINGERDOWN, 4, 0.1f, 0.1f);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 270, 240);
    pushFinger(SDL_FINGERMOTION, 4, 0.2f, 0.2f);
    pushFinger(SDL_FINGERMOTION, 3, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 4, 0.2f, 0.2f);
    pushFinger(SDL_FINGERUP, 3, 0.5f, 0.75f);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 270, 720);
    // Finger 3's fractions are scaled by 540 and 960: 0.5 gives x 270, and 0.25, 0.5 and 0.75 give
    // y 240, 480 and 720.
    EXPECT_EQ(pumpAndFrame(),
              (std::vector<InputEvent>{pointer(Kind::Down, 270, 240), pointer(Kind::Move, 270, 480),
                                       pointer(Kind::Up, 270, 720)}));
    EXPECT_FALSE(world.system<px::Input>()->pointerHeld());
}

TEST_F(WindowEvents, SpaceAndEscapeAreTheTapAndBackKeysHeardOncePerPress) {
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE, true);  // held: the keyboard repeats
    // A key without a name in the game makes no event, so four key-downs leave two.
    pushKey(SDL_KEYDOWN, SDLK_a);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(pumpAndFrame(), (std::vector<InputEvent>{key("space", true), key("back", true)}));
    px::Input* input = world.system<px::Input>();
    EXPECT_TRUE(input->keyWentDown("space"));
    EXPECT_TRUE(input->keyWentDown("back"));
    pushKey(SDL_KEYUP, SDLK_SPACE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(pumpAndFrame(), (std::vector<InputEvent>{key("space", false), key("back", false)}));
    EXPECT_TRUE(input->keyWentUp("space"));
}

TEST_F(WindowEvents, LosingTheFocusPausesTheGameAndLetsGoOfAHeldFinger) {
    // The probe has to exist before the focus changes, since it records only the notices it is
    // sent.
    auto* probe = world.createObject("Probe")->addBehaviour<FocusProbe>();
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 50, 60);
    // Moving from 50, 60 to 55, 65 lets the test below see that the release is placed at the
    // pointer's last position, not where it was pressed.
    pushMouseMotion(0, 55, 65);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pumpAndFrame();
    ASSERT_TRUE(world.system<px::Input>()->pointerHeld());

    // The release goes to another window: the game must not hold on for ever.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // No button or key release was pushed: losing the focus itself makes one for the pointer and
    // one for the held key, and both arrive as ordinary input of that frame.
    EXPECT_EQ(pumpAndFrame(),
              (std::vector<InputEvent>{pointer(Kind::Up, 55, 65), key("space", false)}));
    EXPECT_FALSE(world.system<px::Input>()->pointerHeld());
    EXPECT_FALSE(world.system<px::Input>()->keyHeld("space"));
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"focus lost", "pause"}));

    pushMouseButton(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 55, 65);  // arrives late: nothing held
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(pumpAndFrame().empty());
    // Coming back mirrors going away: resume is heard before focus, as focus lost was heard before
    // pause.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
}

TEST_F(WindowEvents, AskingToQuitEndsTheLoop) {
    // The first pump shows that the loop goes on without a quit event, so the false below comes
    // from the quit alone.
    EXPECT_TRUE(window.pumpEvents(world));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.pumpEvents(world));
}

TEST_F(WindowEvents, ResizingMovesTheLetterboxAndThePointerMapping) {
    // SDL gives the window whose GL context is current on this thread, so the fixture must have
    // left that context current.
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, 800, 960);
    EXPECT_TRUE(window.pumpEvents(world));
    EXPECT_EQ(window.size(), glm::ivec2(800, 960));
    // The play area keeps 540 by 960 and is centred: 800 - 540 leaves 260 spare pixels, 130 on
    // each side.
    EXPECT_EQ(window.playArea().viewport(), (px::PixelRect{130, 0, 540, 960}));
    EXPECT_EQ(px::PlayArea::current().viewport(), window.playArea().viewport());
    EXPECT_EQ(px::Renderer::current()->targetArea(), window.playArea().viewport());
    // Window x 400 is 270 pixels into the play area once the left bar of 130 is taken off. At this
    // size a pixel is two reference units, so 270, 480 becomes 540, 960.
    glm::vec2 centre = px::PlayArea::current().toReference({400, 480});
    EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
}

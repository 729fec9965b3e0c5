/*
 * Opens an SDL window with its OpenGL context and renderer, and carries events from SDL to the
 * world. open() starts video, then makes the window, the context and the renderer in that order,
 * and close() undoes the finished steps when one fails. pumpEvents() first gathers the actions of
 * all waiting events and then applies them. Changes of size go through updateArea(), which keeps
 * the play area, its shared copy and the renderer's target in agreement.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlEventTranslator.h"
#include "platform/render/SdlGameControllers.h"
#include "platform/render/WindowSizing.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace px {
namespace {
// The app makes its window through Display::make().
[[maybe_unused]] const bool gFactory = [] {
    // Registration is a side effect of initialising gFactory, whose value is not read.
    Display::setFactory([] { return std::make_unique<Window>(); });
    return true;
}();

// Shared by all Window objects: isOpen() knows only its own object, so this flag is what refuses a
// second window while another one is open.
bool gWindowOpen = false;

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

glm::ivec2 usableScreen() {
    SDL_Rect bounds;
    // A zero size tells fitToScreen() that the screen is unknown, and the wanted size is then
    // kept.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return {0, 0};
    return {bounds.w, bounds.h};
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either exists.
void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}
}  // namespace

// Holds the SDL and OpenGL resources behind the Window. Each of them may be missing, and close()
// checks for that, so it can follow an opening that stopped halfway.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool fullscreen = false;
    std::unique_ptr<Renderer> renderer;
    SdlEventTranslator translator;
    SdlGameControllers controllers;
    std::vector<SdlEventTranslator::Action> actions;
    PlayArea area;

    bool start(bool offscreen, std::string& error);
    bool create(const AppConfig& config, bool offscreen, std::string& error);
    void updateArea();
    void apply(const SdlEventTranslator::Action& action, World& world, bool& keepRunning);
    void close();
};

bool Window::Impl::start(bool offscreen, std::string& error) {
    // Headless pictures need no display; SDL_VIDEODRIVER, when set, still wins.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    // Touches come from the finger events alone; a mouse never pretends to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = sdlError("cannot start SDL video");
        return false;
    }
    // Set only after success, so close() pairs each start of the subsystems with one quit.
    videoStarted = true;
    // Headless runs open no devices; a window plays with gamepads too.
    if (!offscreen)
        controllers.start();
    return true;
}

bool Window::Impl::create(const AppConfig& config, bool offscreen, std::string& error) {
    glm::ivec2 wanted =
        config.sizeGiven ? glm::ivec2(config.width, config.height) : WindowSizing::kDefaultSize;
    // Only the default size is shrunk to the screen. A size given by the user is passed on as it
    // is, and an off-screen window has no desktop to fit.
    if (!config.sizeGiven && !offscreen)
        wanted = WindowSizing::fitToScreen(wanted, usableScreen());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    fullscreen = config.fullscreen && !offscreen;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    askForContext();
    window = SDL_CreateWindow("Pylonix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x,
                              wanted.y, flags);
    if (!window) {
        error = sdlError("cannot make the window");
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = sdlError("cannot make an OpenGL 3.3 core context");
        return false;
    }
    // Windows wait for the screen's refresh; off-screen pictures have none to wait for.
    if (!offscreen && SDL_GL_SetSwapInterval(1) != 0)
        SDL_GL_SetSwapInterval(0);
    if (offscreen)
        SDL_GL_SetSwapInterval(0);
    // The renderer needs a current OpenGL context, which SDL_GL_CreateContext() has just provided.
    renderer = Renderer::create(error);
    if (!renderer)
        return false;
    // This first call has to come after the renderer is made, because updateArea() skips a missing
    // renderer and the target would then stay unset until the next resize.
    updateArea();
    logInfo("Window", "open", "size",
            std::to_string(area.windowSize().x) + "x" + std::to_string(area.windowSize().y),
            "drawable",
            std::to_string(area.drawableSize().x) + "x" + std::to_string(area.drawableSize().y),
            "driver", SDL_GetCurrentVideoDriver(), "gl", renderer->description());
    return true;
}

// On a high-DPI screen the two sizes differ: a window of 540x960 may have 1080x1920 pixels.
// Pointer events use the first and drawing uses the second, so both are read again together.
void Window::Impl::updateArea() {
    glm::ivec2 size, drawable;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    area = PlayArea(size, drawable);
    PlayArea::setCurrent(area);
    if (renderer)
        renderer->setWindowTarget(drawable, area.viewport());
}

void Window::Impl::apply(const SdlEventTranslator::Action& action, World& world,
                         bool& keepRunning) {
    using Kind = SdlEventTranslator::Action::Kind;
    switch (action.kind) {
        case Kind::Input:
            // In a world without an Input system the event is dropped.
            if (Input* input = world.system<Input>())
                input->queue(action.input);
            break;
        case Kind::Focus:
            // Losing the focus is a pause of the application; regaining it, the end of one.
            if (action.focused) {
                world.applicationPause(false);
                world.applicationFocus(true);
            } else {
                // The order is the reverse of the branch above: focus goes before the pause begins
                // and returns after it ends, so the world is never told it has the focus while
                // paused.
                world.applicationFocus(false);
                world.applicationPause(true);
            }
            break;
        case Kind::Quit:
            // Only the flag changes, so the actions left in this batch are still applied.
            keepRunning = false;
            break;
        case Kind::Resized:
            updateArea();
            break;
        case Kind::ToggleFullscreen:
            fullscreen = !fullscreen;
            SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            // Reads the new size at once, without waiting for SDL's resize event.
            updateArea();
            break;
    }
}

void Window::Impl::close() {
    // GL objects go while their context is still current.
    renderer.reset();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    controllers.stop();
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The null pointers make isOpen() false and let close() run a second time without effect, as
    // happens when a failed open() is followed by the destructor.
    context = nullptr;
    window = nullptr;
    videoStarted = false;
}

Window::Window() : impl_(std::make_unique<Impl>()) {}

Window::~Window() {
    // Asked before close() clears the pointers. An object whose open() was refused must leave the
    // flag alone, since it belongs to the window that is open.
    bool wasOpen = isOpen();
    impl_->close();
    if (wasOpen)
        gWindowOpen = false;
}

bool Window::open(const AppConfig& config, bool offscreen, std::string& error) {
    if (isOpen() || gWindowOpen) {
        error = "a window is already open";
        return false;
    }
    if (!impl_->start(offscreen, error) || !impl_->create(config, offscreen, error)) {
        // Undoes whatever start() and create() managed to do, so open() can be tried again on this
        // object.
        impl_->close();
        return false;
    }
    gWindowOpen = true;
    return true;
}

bool Window::pumpEvents(World& world) {
    if (!isOpen())
        return false;
    impl_->actions.clear();
    SDL_Event event;
    // SDL's queue is emptied before any action is applied. size() therefore stays the same through
    // the loop, and a touch that arrives in one batch with a resize is scaled by the size before
    // it.
    while (SDL_PollEvent(&event)) {
        impl_->controllers.handle(event);
        impl_->translator.translate(event, size(), impl_->actions);
    }
    bool keepRunning = true;
    for (const SdlEventTranslator::Action& action : impl_->actions)
        impl_->apply(action, world, keepRunning);
    return keepRunning;
}

void Window::present() {
    if (isOpen())
        SDL_GL_SwapWindow(impl_->window);
}

void Window::finish() {
    if (isOpen())
        impl_->renderer->finish();
}

bool Window::screenshot(World& world, const std::string& path, std::string& error) {
    if (!isOpen()) {
        error = "no window is open to take a screenshot with";
        return false;
    }
    return Screenshot::write(world, path, error);
}

bool Window::isOpen() const {
    return impl_->window && impl_->renderer;
}

glm::ivec2 Window::size() const {
    return impl_->area.windowSize();
}

glm::ivec2 Window::drawableSize() const {
    return impl_->area.drawableSize();
}

const PlayArea& Window::playArea() const {
    return impl_->area;
}

void Window::setFullscreen(bool fullscreen) {
    if (!isOpen() || fullscreen == impl_->fullscreen)
        return;
    // Stored here as well as in the F11 action, so the next toggle starts from the window's real
    // state.
    impl_->fullscreen = fullscreen;
    SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl_->updateArea();
}

bool Window::fullscreen() const {
    return impl_->fullscreen;
}

}  // namespace px

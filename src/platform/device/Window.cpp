#include "platform/device/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/base/Heap.h"

namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;

bool HasSomewhereToShow() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

/// With no display to connect to, SDL falls back on a driver that shows nothing, and says nothing.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return !askedFor && (driver == "offscreen" || driver == "dummy");
}

Window::Unavailable NoDisplay() {
    return Window::Unavailable(
        "Cannot open a window: there is no display. Start the game from a desktop, or set DISPLAY.");
}

Window::Unavailable NoGraphics() {
    return Window::Unavailable(std::string("Cannot draw: OpenGL ES 3.0 is not available (") + SDL_GetError() +
                               "). Install a graphics driver, such as Mesa.");
}

SDL_Window* Open(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // An offscreen game draws into a buffer of its own, and wants the window for its context alone.
    const Window::Size size = options.offscreen ? Window::Size{1, 1} : Window::Size{options.width, options.height};
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) throw NoGraphics();
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    Heap::PrepareForDrawing();
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn termination signals into window events, which nobody reads when there is nothing to show.
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Asked first, because the display libraries print complaints of their own while SDL tries each of them.
    if (!HasSomewhereToShow()) throw NoDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Unavailable(std::string("Cannot open a window: ") + SDL_GetError());
    if (FellBackToInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay();
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video(options.offscreen),
      window(Open(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) throw NoGraphics();
    SDL_GL_SetSwapInterval(1);
}

Window::Size Window::PixelSize() const {
    Size size{};
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

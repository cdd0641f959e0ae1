#include "platform/device/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <sched.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Heap.h"

namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
constexpr int COLOUR_CHANNEL_BITS = 8;
constexpr int DEPTH_BITS = 24;

bool HasSomewhereToShow() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

/// With no display to connect to, SDL falls back on a driver that shows nothing, and says nothing.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return !askedFor && (driver == "offscreen" || driver == "dummy");
}

/// Mesa's software renderer paints with a thread for every core, while this thread sets up the triangles that they
/// paint. In the heaviest frames all of them are busy at once, and the one that feeds the rest has to wait for a core:
/// the slowest hundredth of a lap's frames took a tenth longer. So one core is left to it. A count set from outside is
/// kept, and a driver that draws on a graphics card does not read it.
void LeaveACoreForFeedingTheRasterizer() {
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof(usable), &usable) != 0) return;
    if (const int cores = CPU_COUNT(&usable); cores > 2) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

Window::Unavailable NoDisplay() {
    return Window::Unavailable(
        "Cannot open a window: there is no display. Start the game from a desktop, or set DISPLAY.");
}

Window::Unavailable NoGraphics(std::string_view reason = SDL_GetError()) {
    return Window::Unavailable(fmt::format(
        "Cannot draw: OpenGL ES 3.0 is not available ({}). Install a graphics driver, such as Mesa.", reason));
}

/// An X server that will not make an OpenGL context says so in an error, and the X library's answer to an error is a
/// screenful of text and the end of the process. While one of these lives, errors are only noted; after one, they are
/// ignored until the end, when what was made is taken down.
class XRefusals {
public:
    XRefusals() {
        refused = false;
        if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string_view(driver) == "x11") {
            // Already loaded by SDL's driver, and the same library whoever opens it.
            library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
            if (library) setHandler = reinterpret_cast<SetHandler>(dlsym(library, "XSetErrorHandler"));
            if (setHandler) previous = setHandler(&Note);
        }
    }
    ~XRefusals() {
        if (refused) return;
        if (setHandler) setHandler(previous);
        if (library) dlclose(library);
    }
    XRefusals(const XRefusals&) = delete;
    XRefusals& operator=(const XRefusals&) = delete;

    [[nodiscard]] static bool any() { return refused; }

private:
    // The display and the error are opaque here: the X headers' names would clash with ours.
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    static int Note(void*, void*) {
        refused = true;
        return 0;
    }

    static inline bool refused = false;
    void* library = nullptr;
    SetHandler setHandler = nullptr;
    Handler previous = nullptr;
};

SDL_Window* Open(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, COLOUR_CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);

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
    LeaveACoreForFeedingTheRasterizer();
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
    : video(options.offscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    {
        const XRefusals refusals;
        window.reset(Open(options));
        context.reset(SDL_GL_CreateContext(window.get()));
        if (refusals.any()) throw NoGraphics("the display refused to make a context");
    }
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

void Window::Hide() {
    SDL_HideWindow(window.get());
}

bool Window::isShown() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_SHOWN) != 0;
}

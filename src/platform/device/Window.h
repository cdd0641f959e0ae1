#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

/// The game's resizable window with its OpenGL ES 3.0 context, which is current while the window lives.
class Window {
public:
    struct Options {
        std::string title = "Brumblo";
        int width = 1280;  ///< pixels
        int height = 720;
        bool fullscreen = false;
        bool offscreen = false;  ///< a context that needs no display and shows nothing
    };

    /// There is no display, or no driver that can draw; the message is one line meant for the player.
    struct Unavailable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Size {
        int width, height;
    };

    /// Throws Unavailable.
    explicit Window(const Options& options);

    /// The drawable area in pixels, which on a dense display exceeds the size that pointer events are measured in.
    [[nodiscard]] Size PixelSize() const;

    /// Shows what has been drawn. It may not wait for the display's refresh, so the loop keeps its own pace.
    void Present();
    /// Takes the window off the screen, for a game that still has work to finish after the player has left it.
    void Hide();
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] SDL_Window* native() const { return window.get(); }

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

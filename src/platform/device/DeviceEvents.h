#pragma once

#include <memory>

#include "engine/math/Vector2.h"

class Window;
union SDL_Event;
struct _SDL_Sensor;

/// Carries what happens to the window (touches, the mouse, keys, the tilt sensor, resizing) into the engine.
/// Closing the window, SIGTERM and SIGINT all ask the game to quit.
class DeviceEvents {
public:
    explicit DeviceEvents(Window& window);

    /// Handles what has happened. While the window is minimised, first sleeps until something does.
    void Pump();
    [[nodiscard]] bool isMinimised() const { return minimised; }
    /// Frames a second of the display that the window is on.
    [[nodiscard]] int RefreshRate() const;

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    [[nodiscard]] Vector2 MouseToPixels(int x, int y) const;

    Window& window;
    std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> accelerometer;
    bool minimised = false;
};

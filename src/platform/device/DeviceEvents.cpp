/*
 * Pumps SDL's event queue and turns each event that matters into engine state. Pump drains the
 * queue through Handle, which picks a handler by event type; the handlers feed Input::Feed, ask
 * Lifecycle to quit or note whether the window is minimised. The mouse's left button is presented
 * as one more touch, so the game reads a single kind of pointer. Positions are flipped to count
 * upwards from the bottom edge.
 */
#include "platform/device/DeviceEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "engine/input/Screen.h"
#include "platform/device/Window.h"

namespace {

// Cannot clash with a finger, because HandleFinger masks its ids to zero or more.
constexpr int MOUSE_TOUCH_ID = -1;
constexpr int USUAL_REFRESH_RATE = 60;
constexpr int LONGEST_SLEEP_MS = 500;  // a signal does not always wake the wait

// By place, not by letter, so that the four driving keys lie together on every layout.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_MENU, Key::P},
};

// Opens the first accelerometer found. Null when the sensor subsystem does not start or there is
// none; the owning unique_ptr then has nothing to close.
SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : KEYS) {
        // Key repeats are dropped, so holding a key down sets it once. Scancodes outside the table
        // do nothing.
        if (scancode == event.keysym.scancode && !event.repeat) Input::Feed::SetKey(key, event.state == SDL_PRESSED);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    // SDL gives fractions of the window measured from the top left. On a 1280 by 720 screen, (0.5,
    // 0.25) becomes (0.5, 0.75) and then (640, 540).
    const Vector2 position = Scale({event.x, 1.0f - event.y}, Screen::size());
    if (event.type == SDL_FINGERDOWN) Input::Feed::TouchDown(id, position, event.pressure);
    if (event.type == SDL_FINGERMOTION) Input::Feed::TouchMove(id, position, event.pressure);
    if (event.type == SDL_FINGERUP) Input::Feed::TouchUp(id, position);
}

// Converts m/s² to multiples of standard gravity: an axis that reads 9.80665 at rest becomes -1.
void HandleAccelerometer(const SDL_SensorEvent& event) {
    // The sensor reports the force that holds the device up, which is the opposite of gravity.
    Input::Feed::SetAcceleration(Vector3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY);
}

}  // namespace

DeviceEvents::DeviceEvents(Window& window) : window(window), accelerometer(OpenAccelerometer(), SDL_SensorClose) {
    // Otherwise SDL would also report each finger as a mouse, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void DeviceEvents::Pump() {
    // The null pointer leaves the event that ended the wait in the queue, for the loop below to
    // handle.
    if (minimised) SDL_WaitEventTimeout(nullptr, LONGEST_SLEEP_MS);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const Window::Size size = window.PixelSize();
    // Never below 1, so that code dividing by the screen's size has no zero to meet.
    Screen::width = std::max(size.width, 1);
    Screen::height = std::max(size.height, 1);
    Screen::keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

int DeviceEvents::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.native()), &mode);
    // The rate stays 0 when the query fails or the display does not tell it.
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

void DeviceEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Lifecycle::Quit();
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return HandleMouse(event);
        case SDL_SENSORUPDATE: return HandleAccelerometer(event.sensor);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        default: return;
    }
}

void DeviceEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Moving without the left button held is hovering, which a touch has no equivalent of.
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        Input::Feed::TouchMove(MOUSE_TOUCH_ID, MouseToPixels(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vector2 position = MouseToPixels(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? Input::Feed::TouchDown(MOUSE_TOUCH_ID, position)
                                          : Input::Feed::TouchUp(MOUSE_TOUCH_ID, position);
    }
}

void DeviceEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised = false; return;
        default: return;
    }
}

// Mouse events come in window units, not pixels, so the position passes through a fraction of the
// window. With a 640 by 360 window drawn at 1280 by 720, (160, 90) gives (0.25, 0.75) and then
// (320, 540).
Vector2 DeviceEvents::MouseToPixels(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.native(), &width, &height);
    const Vector2 fraction{static_cast<float>(x) / static_cast<float>(width),
                           1.0f - static_cast<float>(y) / static_cast<float>(height)};
    return Scale(fraction, Screen::size());
}

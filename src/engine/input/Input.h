#pragma once

#include <optional>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// The keys that the game knows. Escape is the back key and P the menu key.
enum class Key { Left, Right, Up, Down, A, D, W, S, Space, LeftShift, Return, Escape, P };

/// A finger on the screen, or the mouse while its button is down.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Phase phase = Phase::Began;
    Vector2 position;       ///< pixels from the lower left
    Vector2 delta;          ///< since the last frame
    float pressure = 1.0f;  ///< 0..1

    [[nodiscard]] bool IsDown() const { return phase != Phase::Ended && phase != Phase::Canceled; }
};

/// What the player is doing this frame. However brief a press is, it is down for one whole frame.
namespace Input {

/// Oldest first; those that ended this frame are still among them.
[[nodiscard]] std::span<const Touch> touches();

[[nodiscard]] bool IsHeld(Key key);
[[nodiscard]] bool WasPressed(Key key);

/// Gravity along the screen's axes, in g: x is positive while the device leans right.
/// Without a sensor, the left and right keys ease a virtual tilt in and out.
[[nodiscard]] Vector3 acceleration();
/// How far the device leans right, in degrees.
[[nodiscard]] float deviceRoll();

/// How the window, or a test, reports what happened. It shows in the next frame.
namespace Feed {

void TouchDown(int id, Vector2 position, float pressure = 1.0f);
void TouchMove(int id, Vector2 position, float pressure = 1.0f);
void TouchUp(int id, Vector2 position);
void SetKey(Key key, bool down);
/// A reading replaces the virtual tilt, until it is taken away again.
void SetAcceleration(std::optional<Vector3> gravity);
/// Lets go of every key and cancels every touch.
void ReleaseAll();

}  // namespace Feed

/// What the engine's loop calls.
namespace Loop {

void Reset();
void BeginFrame(float realSeconds);

}  // namespace Loop
}  // namespace Input

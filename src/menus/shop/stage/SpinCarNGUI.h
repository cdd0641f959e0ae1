#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Lets a finger spin its object about the upright axis, after which it coasts to a stop.
class SpinCarNGUI : public Component {
public:
    void Declare(Fields& fields) override;

    /// Both turn the object to the front.
    void Open() { Reset(true); }
    void Close() { Reset(false); }
    /// Leaves the object as it stands, for someone else to turn.
    void Stop();

    bool enableOrbitInput = false;  ///< while a finger is down on the kart
    float speed = 10.0f;            ///< a swipe of half the screen turns it by `speed` / `smoothTime` degrees in all
    float smoothTime = 2.0f;        ///< how quickly it slows, per second

private:
    void LateUpdate() override;
    void Reset(bool enabled);

    float velo = 0.0f;  ///< degrees a frame
    std::optional<float> lastTouchX;
};

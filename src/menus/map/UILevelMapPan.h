#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

struct Pointer;
class TouchArea;

/// Scrolls its object up and down with the finger, lets it coast, and springs it back when it overshoots an end.
/// Distances are in the interface's world space, where the screen spans heights -1 to 1; time is real time.
class UILevelMapPan : public Component {
public:
    void Declare(Fields& fields) override;

    /// By an offset in the map's own space.
    void MoveRelative(Vector3 relative);
    void MoveAbsolute(Vector3 absolute);
    /// Rounds the position to whole canvas units.
    void UpdatePosition();
    /// Pins an overshoot that has gone too far; with `applySpring`, any overshoot also starts the spring.
    void RestrictWithinBounds(bool applySpring);

    void OnPress(bool pressed, const Pointer& pointer);
    void OnDrag(Pointer& pointer);
    [[nodiscard]] bool isDragging() const { return mPressed && mDragStarted; }

    float momentumAmount = 35.0f;  ///< percent of each drag step that is added to the momentum
    float springLength = 0.8f;     ///< how far an end may be pulled into the screen, while the map is shown full size
    Handle<Transform> topClamp, bottomClamp;

private:
    void Update() override;
    void LateUpdate() override;

    void MoveUp(float distance) { MoveAbsolute({0.0f, distance, 0.0f}); }
    /// 1 while the map is drawn at its full size, less in a smaller view of it.
    [[nodiscard]] float ShownScale() const;
    /// The move that would bring both ends to `allowance` inside the screen's edges or beyond them.
    [[nodiscard]] float Overshoot(float allowance) const;
    /// Slows the momentum by one frame, and returns how far it carried.
    float DampMomentum();

    bool spring = false;
    bool mPressed = false;
    bool mDragStarted = false;
    bool mShouldMove = false;
    int finger = 0;                 ///< the one that pressed last; others are ignored
    Handle<TouchArea> pressedArea;  ///< what that finger pressed
    Vector2 mDragStartOffset;       ///< pixels that the finger moved before it counted as a drag
    float mMomentum = 0.0f;
    float mLastPos = 0.0f;
};

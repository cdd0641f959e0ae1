#pragma once

#include "engine/math/Vector2.h"
#include "engine/widgets/canvas/CanvasElement.h"

/// A layer of the interface: it orders, fades and clips everything below its object.
class Panel : public CanvasElement {
public:
    void Declare(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    /// At 0 the panel is not there for touches either.
    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Math::Clamp01(alpha); }

    int depth = 0;            ///< added to that of the panels above; higher is in front
    bool interactive = true;  ///< when clear, its buttons still stop touches but do nothing
    Vector2 clipSize;         ///< of the window through which it is seen; zero for no clipping
    Vector2 clipOffset;       ///< of that window's centre

private:
    float alpha_ = 1.0f;
};

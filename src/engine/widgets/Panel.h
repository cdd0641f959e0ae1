#pragma once

#include "engine/math/Math.h"
#include "engine/widgets/canvas/CanvasElement.h"

/// A layer of the interface: it orders and fades everything below its object.
class Panel : public CanvasElement {
public:
    void Declare(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    /// At 0 the panel is not there for touches either.
    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Math::Clamp01(alpha); }

    int depth = 0;            ///< added to that of the panels above; higher is in front
    bool interactive = true;  ///< when clear, its buttons still stop touches but do nothing

private:
    float alpha_ = 1.0f;
};

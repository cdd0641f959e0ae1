#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class Widget;

/// Shows a share by the length of a widget, which is laid out at its full size and grows from its pivot.
class ProgressBar : public Component {
public:
    void Declare(Fields& fields) override;

    [[nodiscard]] float value() const { return value_; }
    /// Clamped to 0..1.
    void SetValue(float value);

    Handle<Widget> fill;
    bool vertical = false;

private:
    void OnCreate() override { SetValue(value_); }

    float value_ = 0.0f;
    float fullLength = 0.0f;  ///< measured on first use
};

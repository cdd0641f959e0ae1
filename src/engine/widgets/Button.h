#pragma once

#include <limits>

#include "engine/math/Color.h"
#include "engine/widgets/touch/TouchArea.h"

class Sprite;
class Texture;

/// A touch area that squashes, with everything below it, and clicks. `SetEnabled(false)` greys it out.
class Button : public TouchArea {
public:
    void Declare(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    /// These change `face`.
    void SetImage(std::shared_ptr<const Texture> image);
    void SetColor(Color color);

    Handle<Sprite> face;                 ///< the sprite on its own object unless set
    std::string sound = "button_click";  ///< empty for none
    float soundPitch = 1.0f;
    float squash = 0.1f;  ///< share of its height that it loses while held
    Color disabledTint{0.55f, 0.58f, 0.66f, 1.0f};

private:
    void Pressed(bool down) override;
    void Clicked() override;
    [[nodiscard]] Sprite& Face() const;
    /// 1 when fully squashed; it rings around 0 after the release.
    [[nodiscard]] float SquashAmount() const;

    double changedAt = -std::numeric_limits<double>::infinity();  ///< real time of the last press or release
};

/*
 * Gives a touch area its press animation, its disabled tint and its click sound. A press or
 * release only records the time; `Affect` works out the squash from that time whenever the canvas
 * state is gathered, so nothing is updated in between.
 */
#include "engine/widgets/Button.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/CanvasState.h"

namespace {

constexpr float PRESS_SECONDS = 0.06f;
constexpr float RELEASE_SECONDS = 0.55f;
constexpr float SIDEWAYS_SHARE = 0.35f;  ///< of the squash; it gives less that way, like something soft

}  // namespace

void Button::Declare(Fields& fields) {
    TouchArea::Declare(fields);
    fields.Add("face", face);
    fields.Add("sound", sound);
    fields.Add("soundPitch", soundPitch);
    fields.Add("squash", squash);
    fields.Add("disabledTint", disabledTint);
}

void Button::Affect(CanvasState& state) const {
    if (!enabled()) state.tint = state.tint * disabledTint;
    const float loss = squash * SquashAmount();
    if (loss == 0.0f) return;
    const Vector2 centre = WorldCentre();
    // Fully held with a squash of 0.1, the button is 0.965 of its width and 0.9 of its height.
    const Vector2 scale{1.0f - loss * SIDEWAYS_SHARE, 1.0f - loss};
    // Scaling about the centre is a scale plus a shift. The shift must go through the scale
    // inherited from above, so this line has to come before that scale is multiplied.
    state.squashOffset += Scale(centre - Scale(centre, scale), state.squashScale);
    state.squashScale = Scale(state.squashScale, scale);
}

float Button::SquashAmount() const {
    const auto seconds = static_cast<float>(Time::unscaledTime() - changedAt);
    // Before the first press `changedAt` is minus infinity, which makes the elapsed time infinite
    // and the release curve 1, so the squash is 0. While it rings, the amount can be negative and
    // the button grows a little.
    return isHeld() ? Eased(Ease::OutQuad, seconds / PRESS_SECONDS)
                    : 1.0f - Eased(Ease::OutElastic, seconds / RELEASE_SECONDS);
}

void Button::SetImage(std::shared_ptr<const Texture> image) {
    Face().image = std::move(image);
}

void Button::SetColor(Color color) {
    Face().color = color;
}

Sprite& Button::Face() const {
    // Without `face`, the button's own object must carry a sprite.
    return face ? *face : *GetComponent<Sprite>();
}

void Button::Pressed(bool) {
    // Both directions restart the clock; `isHeld` picks the curve, so the argument is not needed.
    changedAt = Time::unscaledTime();
}

void Button::Clicked() {
    if (!sound.empty()) AudioController::Play(sound, 1.0f, soundPitch);
}

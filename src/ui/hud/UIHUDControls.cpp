/*
 * Collects button events as flags and turns them into kart input once per UpdateInput call.
 * RefreshControls picks the pedals and their frame strips from the player's scheme, and ReadPedal
 * then works on those, by touch pressure or by the plain held flag. Reset should come before a
 * race, since it reads the pressure setting and rearms the accelerator hint that StartHoldGasHint
 * later times.
 */
#include "ui/hud/UIHUDControls.h"

#include "core/profile/PlayerSettings.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"
#include "karts/control/PlayerInputLocal.h"
#include "menus/UISettingsMenu.h"
#include "platform/device/DeviceProfile.h"
#include "ui/UImanager.h"
#include "ui/behaviours/UI2DSpriteSequence.h"

namespace {

constexpr float HOLD_GAS_HINT_DELAY = 3.0f;  ///< seconds

const PanelSettings& Settings() {
    return PlayerSettings::Local()->panel;
}

/// How hard the oldest finger on the area presses, 0..1.
float GetBtnTouchForce(const TouchArea& col) {
    for (const Touch& touch : Input::touches()) {
        // Lifted fingers and those off the pedal are skipped, so the first match in the list
        // decides alone.
        if (!touch.IsDown() || !col.Contains(Canvas::ScreenToWorld(touch.position))) continue;
        // A pressure of 0.5 with a multiplier of 1.5 gives 0.75; with 3 it would be 1.5 and is cut
        // to 1.
        return Math::Clamp01(touch.pressure * UImanager::Instance()->settingsMenu->pedalTouchForceMultiplier());
    }
    return 0.0f;
}

// Empty for no pedal, and ReadPedal copes with a missing strip too.
Handle<UI2DSpriteSequence> StripOn(const Handle<TouchArea>& pedal) {
    return pedal ? pedal->GetComponent<UI2DSpriteSequence>() : nullptr;
}

}  // namespace

void UIHUDControls::Declare(Fields& fields) {
    fields.Require("controlSets", controlSets);
    fields.Add("tiltAccelPedalCol", tiltAccelPedalCol);
    fields.Add("tiltBrakePedalCol", tiltBrakePedalCol);
    fields.Add("touchAccelPedalCol", touchAccelPedalCol);
    fields.Add("touchBrakePedalCol", touchBrakePedalCol);
    fields.Add("holdGasPopups", holdGasPopups);

    fields.Handler("OnAccellPedalPress", [this] { OnAccellPedalPress(); });
    fields.Handler("OnAccellPedalRelease", [this] { AccelBtnState = false; });
    fields.Handler("OnBrakePedalPress", [this] { BrakeBtnState = true; });
    fields.Handler("OnBrakePedalRelease", [this] { BrakeBtnState = false; });
    fields.Handler("OnSteerLeftPress", [this] { SteerLeftBtnState = true; });
    fields.Handler("OnSteerLeftRelease", [this] { SteerLeftBtnState = false; });
    fields.Handler("OnSteerRightPress", [this] { SteerRightBtnState = true; });
    fields.Handler("OnSteerRightRelease", [this] { SteerRightBtnState = false; });
    // Has no release handler: UpdateInput clears the flag when it takes the press.
    fields.Handler("OnActionBtn", [this] { ActionButtonState = true; });
}

void UIHUDControls::Reset() {
    AccelBtnState = BrakeBtnState = SteerLeftBtnState = SteerRightBtnState = false;
    SetupForceTouchInput();
    holdGasPopupCancelled = false;
    ShowHoldGasHints(false);
    RefreshControls();
}

void UIHUDControls::SetupForceTouchInput() {
    // Needs both the hardware and a setting above 0 percent; otherwise a pedal is simply up or
    // down.
    forceTouchEnabled = DeviceProfile::Current().hasPressureTouch && Settings().pedalPressurePercent() > 0;
}

void UIHUDControls::RefreshControls() {
    const ControlScheme scheme = Settings().controlsState;
    for (std::size_t i = 0; i < controlSets.size(); ++i)
        controlSets[i]->SetActive(i == static_cast<std::size_t>(scheme));

    // Tilt and Touch have no pedals; the other schemes take theirs from the tilt pair for ProTilt,
    // or else from the touch pair.
    autoAccell = scheme == ControlScheme::Tilt || scheme == ControlScheme::Touch;
    const bool tilt = scheme == ControlScheme::ProTilt;
    AccelPedalCol = autoAccell ? nullptr : tilt ? tiltAccelPedalCol : touchAccelPedalCol;
    BrakePedalCol = autoAccell ? nullptr : tilt ? tiltBrakePedalCol : touchBrakePedalCol;
    accellSpriteAnim = StripOn(AccelPedalCol);
    brakeSpriteAnim = StripOn(BrakePedalCol);
}

void UIHUDControls::StartHoldGasHint() {
    // The flag is read when the timer fires. A player who pressed the pedal before the timer began
    // therefore still sees no hint.
    holdGasTimer = CallLater(HOLD_GAS_HINT_DELAY, [this] { ShowHoldGasHints(!holdGasPopupCancelled); });
}

void UIHUDControls::OnAccellPedalPress() {
    AccelBtnState = true;
    // Only the first press after a Reset gets past here; later ones find the flag already set.
    if (std::exchange(holdGasPopupCancelled, true)) return;
    holdGasTimer.Stop();
    ShowHoldGasHints(false);
}

void UIHUDControls::ShowHoldGasHints(bool shown) const {
    for (const auto& hint : holdGasPopups) hint->SetActive(shown);
}

void UIHUDControls::UpdateInput(PlayerInputLocal& input) {
    // Both pedals are read in every scheme. Without pedals the areas and strips are empty, and the
    // values below replace the results: full gas, no brake.
    const float gas = ReadPedal(AccelPedalCol, accellSpriteAnim, AccelBtnState);
    const float braking = ReadPedal(BrakePedalCol, brakeSpriteAnim, BrakeBtnState);
    input.AccelButton = autoAccell ? 1.0f : gas;
    input.BrakeButton = autoAccell ? 0.0f : braking;
    input.SteerLeftButton = SteerLeftBtnState;
    input.SteerRightButton = SteerRightBtnState;
    // Taking the flag and clearing it in one step makes a press fire once, however long the finger
    // stays. Two presses between calls count as one.
    if (std::exchange(ActionButtonState, false)) input.OnActionButton();
}

float UIHUDControls::ReadPedal(const Handle<TouchArea>& area, const Handle<UI2DSpriteSequence>& strip,
                               bool held) const {
    const float travel = forceTouchEnabled ? (area ? GetBtnTouchForce(*area) : 0.0f) : (held ? 1.0f : 0.0f);
    // The strip gets the travel even when the button is not held: a force of 0.8 shows as 0.8
    // while the kart gets 0.
    if (strip) strip->SetFrame(travel);
    // A finger's pressure shows on the strip, but the pedal drives the kart only while its button is held.
    return held ? travel : 0.0f;
}

/*
 * Turns taps on the settings panel into changes of the profile or of the game's audio switch, then
 * redraws the panel from those values. A handler changes the stored value first and calls Refresh
 * second, because the labels are filled only from what is stored. Steering sensitivity is stored
 * as a fraction and pedal pressure as a whole percent. This class asks for a save only in Close,
 * after the closing transition has been started.
 */
#include "menus/UISettingsMenu.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/save/GameSaver.h"
#include "core/util/EnumExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "platform/device/DeviceProfile.h"

namespace {

// One percent as a fraction: a stored 0.85 is shown as 85%, and one step adds 0.01.
constexpr float PERCENT = 0.01f;
constexpr float UNAVAILABLE_ALPHA = 0.4f;

/// In `inputType` order.
constexpr std::array CONTROLS_TEXTS{"PRO TILT CONTROLS", "PRO TOUCH CONTROLS", "TILT CONTROLS", "TOUCH CONTROLS"};

}  // namespace

void UISettingsMenu::Declare(Fields& fields) {
    UItransition::Declare(fields);
    fields.Require("steeringSensitivityMin", steeringSensitivityMin);
    fields.Require("steeringSensitivityMax", steeringSensitivityMax);
    fields.Require("pedalPressureRange", pedalPressureRange);
    fields.Require("soundLabel", soundLabel);
    fields.Require("musicLabel", musicLabel);
    fields.Require("soundOffMark", soundOffMark);
    fields.Require("musicOffMark", musicOffMark);
    fields.Require("controlsLabel", controlsLabel);
    fields.Require("controlsHints", controlsHints);
    fields.Require("steeringSensitivityLabel", steeringSensitivityLabel);
    fields.Require("pedalPressurePercentLabel", pedalPressurePercentLabel);
    fields.Require("pedalPressureContainer", pedalPressureContainer);
    fields.Require("pedalPressureRequires3DTouch", pedalPressureRequires3DTouch);
    fields.Require("pedalPressureBtn", pedalPressureBtn);
    fields.Require("pedalPressurePlusBtn", pedalPressurePlusBtn);
    fields.Require("pedalPressureMinusBtn", pedalPressureMinusBtn);

    fields.Handler("OnCloseBtn", [this] { OnCloseBtn(); });
    fields.Handler("OnSoundBtn", [this] { OnSoundBtn(); });
    fields.Handler("OnMusicBtn", [this] { OnMusicBtn(); });
    fields.Handler("OnControlsBtn", [this] { OnControlsBtn(); });
    fields.Handler("OnCloudSavingBtn", [this] { OnCloudSavingBtn(); });
    fields.Handler("OnsteeringSensitivityPlusBtn", [this] { StepSteeringSensitivity(1); });
    fields.Handler("OnsteeringSensitivityMinusBtn", [this] { StepSteeringSensitivity(-1); });
    // The pedal pressure steps are bound under stiffness names, so a search for the method's name
    // does not lead to the handler's.
    fields.Handler("OnGasPedalStiffnessPlusBtn", [this] { StepPedalPressure(1); });
    fields.Handler("OnGasPedalStiffnessMinusBtn", [this] { StepPedalPressure(-1); });
}

void UISettingsMenu::Open() {
    Refresh();
    UItransition::Open();
}

void UISettingsMenu::Close(bool playTransition) {
    UItransition::Close(playTransition);
    GameSaver::SoftSave();
}

void UISettingsMenu::Refresh() {
    soundLabel->SetText(soundState() ? "SOUND ON" : "SOUND OFF");
    soundOffMark->SetActive(!soundState());
    musicLabel->SetText(profile().musicState() ? "MUSIC ON" : "MUSIC OFF");
    musicOffMark->SetActive(!profile().musicState());

    // The scheme's number indexes both the texts and the hints: 2 reads "TILT CONTROLS" and shows
    // only the third hint. A new scheme needs an entry at the same place in both, and at() throws
    // for a number that has no text.
    const auto scheme = static_cast<size_t>(profile().panel.controlsState);
    controlsLabel->SetText(CONTROLS_TEXTS.at(scheme));
    for (size_t i = 0; i < controlsHints.size(); ++i) controlsHints[i]->SetActive(i == scheme);

    RefreshPedalPressure();
    // Rounding to no decimals hides the float error of repeated steps, so a quotient just under 29
    // still reads 29%.
    steeringSensitivityLabel->SetText(fmt::format("{:.0f}%", profile().panel.steeringSensitivity / PERCENT));
}

void UISettingsMenu::RefreshPedalPressure() {
    // Without pressure touch the icon is dimmed, the step buttons are disabled and the label reads
    // "OFF", whatever percent is stored. With it, "OFF" stands for 0.
    const bool available = DeviceProfile::Current().hasPressureTouch;
    const int percent = profile().panel.pedalPressurePercent();
    pedalPressureContainer->SetActive(false);
    pedalPressureRequires3DTouch->SetActive(!available);
    pedalPressureBtn->SetAlpha(available ? 1.0f : UNAVAILABLE_ALPHA);
    pedalPressurePlusBtn->SetEnabled(available);
    pedalPressureMinusBtn->SetEnabled(available);
    pedalPressurePercentLabel->SetText(available && percent > 0 ? fmt::format("{}%", percent) : "OFF");
}

bool UISettingsMenu::soundState() {
    return game().AudioEnabled();
}

void UISettingsMenu::OnSoundBtn() {
    game().SetAudioEnabled(!soundState());
    Refresh();
}

void UISettingsMenu::OnMusicBtn() {
    profile().SetMusicState(!profile().musicState());
    Refresh();
}

void UISettingsMenu::OnControlsBtn() {
    profile().panel.controlsState = EnumExtensions::Next(profile().panel.controlsState);
    Refresh();
}

void UISettingsMenu::OnCloudSavingBtn() {
    profile().panel.cloudSavingState = !profile().panel.cloudSavingState;
    Refresh();
}

void UISettingsMenu::StepSteeringSensitivity(int percent) {
    // A reference into the profile, so the clamped sum is stored at once. If the maximum is 150, a
    // step up from 1.50 makes 1.51 and is cut back to 1.50.
    float& sensitivity = profile().panel.steeringSensitivity;
    sensitivity = Math::Clamp(sensitivity + static_cast<float>(percent) * PERCENT, steeringSensitivityMin * PERCENT,
                              steeringSensitivityMax * PERCENT);
    Refresh();
}

void UISettingsMenu::StepPedalPressure(int percent) {
    profile().panel.SetPedalPressurePercent(profile().panel.pedalPressurePercent() + percent);
    Refresh();
}

float UISettingsMenu::pedalTouchForceMultiplier() const {
    // With a range of (1, 3), a stored 50 becomes 0.5 and gives a multiplier of 2.
    const float pressure = static_cast<float>(profile().panel.pedalPressurePercent()) * PERCENT;
    return Math::Lerp(pedalPressureRange.x, pedalPressureRange.y, pressure);
}

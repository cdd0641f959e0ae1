#pragma once

#include "core/profile/PanelSettings.h"
#include "engine/math/Vector2.h"
#include "ui/BackKeyListener.h"
#include "ui/UItransition.h"

/// Edits the player's settings, which take effect at once and are saved when the panel closes.
/// They live in the profile, which is loaded before there is any interface.
class UISettingsMenu : public UItransition, public BackKeyListener {
public:
    using inputType = ControlScheme;

    void Declare(Fields& fields) override;

    void Open() override;
    void Close(bool playTransition) override;
    void Refresh();

    void OnCloseBtn() { Close(true); }
    void OnBackKey() override { OnCloseBtn(); }
    [[nodiscard]] static bool soundState();
    void OnSoundBtn();
    void OnMusicBtn();
    void OnControlsBtn();
    void OnCloudSavingBtn();

    /// What a touch's force is multiplied by on a pressure-sensitive pedal.
    [[nodiscard]] float pedalTouchForceMultiplier() const;

private:
    void StepSteeringSensitivity(int percent);
    void StepPedalPressure(int percent);
    void RefreshPedalPressure();

    float steeringSensitivityMin = 0.0f, steeringSensitivityMax = 0.0f;  ///< percent
    Vector2 pedalPressureRange;                                          ///< the multiplier at 0 % and at 100 %

    Handle<Label> soundLabel, musicLabel, controlsLabel, steeringSensitivityLabel, pedalPressurePercentLabel;
    Handle<GameObject> pedalPressureContainer, pedalPressureRequires3DTouch;
    Handle<Sprite> pedalPressureBtn;
    Handle<Button> pedalPressurePlusBtn, pedalPressureMinusBtn;

    Handle<GameObject> soundOffMark, musicOffMark;
    std::vector<Handle<GameObject>> controlsHints;  ///< one for each `inputType`
};

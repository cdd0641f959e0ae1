#pragma once

/// How the player drives. The "Pro" schemes have pedals; the others accelerate by themselves. Saved by number.
enum class ControlScheme { ProTilt, ProTouch, Tilt, Touch };

/// The live settings that the settings panel edits. The profile holds them because it loads before any screen exists.
class PanelSettings {
public:
    static constexpr int DEFAULT_PEDAL_PRESSURE_PERCENT = 50;

    [[nodiscard]] int pedalPressurePercent() const { return pedalPressurePercent_; }
    /// Wraps, so that the panel's buttons step round the range: above 100 gives 0 and below 0 gives 100.
    void SetPedalPressurePercent(int percent) {
        pedalPressurePercent_ = percent > 100 ? 0 : (percent < 0 ? 100 : percent);
    }

    ControlScheme controlsState = ControlScheme::ProTilt;
    bool cloudSavingState = false;
    float steeringSensitivity = 0.0f;  ///< multiplies the steering; 1 is 100 %

private:
    int pedalPressurePercent_ = DEFAULT_PEDAL_PRESSURE_PERCENT;
};

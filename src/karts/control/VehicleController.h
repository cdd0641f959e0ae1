#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "karts/control/VehicleInput.h"

/// A kart's control hub. It runs the kart's input handler every frame, and keeps the kart in neutral until its racer
/// has started.
class VehicleController : public Component {
public:
    enum class Mode {
        Local,   ///< the player of an offline race
        Master,  ///< the player of an online race, whose kart this device reports to the others
        Slave,   ///< another player's kart, which follows their reports
        Shared,  ///< a bot
    };

    static constexpr float MaxSteeringAngle = VehicleInput::MaxSteeringAngle;

    /// Gives the kart its hub and the handler for that mode, in neutral. `networkID` is that of an online kart's owner.
    static Handle<VehicleController> CreateInputHandler(GameObject& kart, Mode mode, int networkID);

    /// The current handler, and so the state of the controls.
    [[nodiscard]] VehicleInput& input() const { return *handler; }

    /// Finds the kart's race logic and releases every control.
    void Initialise();
    /// Hands the kart to the autopilot, for its lap of honour.
    void SwitchInputHandlerToParadeBot();
    void RandomiseBehaviour(int seed) { handler->RandomiseBehaviour(seed); }
    void RefreshInputControls() { handler->RefreshInputControls(); }
    void UpdateInput(float deltaTime) { handler->UpdateInput(deltaTime); }

    /// The layout of the controls as they travel over the network.
    struct Packed {
        static constexpr int STEERING_STEPS = 64;
        static constexpr int STEERING_MASK = 0xFF;
        static constexpr int STEER_LEFT = 1 << 9, STEER_RIGHT = 1 << 10;
        static constexpr int ACCEL = 1 << 11, BRAKE = 1 << 12, NEUTRAL = 1 << 13;
    };

    /// A value in -1..1 as a positive code, with `total` standing for 0.
    [[nodiscard]] static int GetQuantizedValue(float value, int total);
    [[nodiscard]] static float GetActualValue(int code, int total);
    [[nodiscard]] static std::int16_t GetPackedControls(float steering, bool steerLeft, bool steerRight, bool accel,
                                                        bool brake, bool neutral);
    /// Sixteen binary digits, the highest first, for logs.
    [[nodiscard]] static std::string GetShortBinaryString(std::int16_t word);

    Handle<VehicleRaceLogic> logic;

private:
    void Start() override;
    void Update() override;

    /// Shared, because an online kart's sync keeps the player's handler after the autopilot has taken over.
    std::shared_ptr<VehicleInput> handler = std::make_shared<VehicleInput>(nullptr, nullptr, nullptr);
};

#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "karts/control/VehicleController.h"
#include "platform/multiplayer/NetworkView.h"
#include "race/RaceFwd.h"

/// Carries an online kart from its owner's game to the others: its controls and its motion ten times a second, and its
/// laps and re-drops as they happen. A copy drives itself on the reported controls, and is eased towards each report.
class VehicleNetworkSync : public Component {
public:
    /// A kart's view is this much above its owner's actor number.
    static constexpr int FIRST_VIEW_ID = 10;

    /// `mode` is `Master` on the owner's kart and `Slave` on a copy.
    VehicleNetworkSync(VehicleController::Mode mode, int networkID, std::shared_ptr<VehicleInput> input);

    /// The controls, position, velocity, heading, lap and lap progress; nothing on the grid.
    [[nodiscard]] Wire::Values OnSerializeViewSender() const;
    /// A report that no kart could have made is ignored. `sentTime` is on the network clock.
    void OnSerializeViewReceiver(const Wire::Values& report, double sentTime);

private:
    void Start() override;
    void FixedUpdate() override;

    void ReportToOthers();
    void ListenToOwner();
    [[nodiscard]] Racer& racer() const;
    void RecordProgress(double time, int lap, float progression) const;
    void MeasureError(Vector2 position, Vector2 velocity, float age);
    void ApplyControls(int controls) const;
    void Correct();

    VehicleController::Mode Mode;
    std::shared_ptr<VehicleInput> input;  ///< kept when the autopilot takes the kart over
    NetworkView view;
    Handle<VehicleRaceLogic> logic;
    Handle<VehicleDynamicsBot> vehicleSimple;  ///< a copy's model

    // Seen from above: (x, z).
    Vector2 posErrorRemaining, velErrorRemaining;
    Vector2 posSmoothed, velSmoothed;  ///< the corrections of one physics step
    std::optional<Quaternion> lastReceivedRotation;
    // In physics steps.
    float framesSinceLastReceive = 0.0f;
    float averageFramesSinceLastReceive = 0.0f;
};

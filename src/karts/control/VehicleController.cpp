/*
 * Builds the input handler that suits a kart's mode and runs it each frame once the kart has a
 * racer, after setting neutral from that racer's state. Collision callbacks look the handler up
 * when they fire, so contacts reach the new one after a switch. The static functions turn controls
 * into a 16-bit word and steering codes back into values.
 */
#include "karts/control/VehicleController.h"

#include <bitset>

#include "core/util/GameObjectExtensions.h"
#include "engine/physics/RigidBody.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/control/PlayerInputBot.h"
#include "karts/control/PlayerInputLocal.h"
#include "karts/control/PlayerInputParadeBot.h"
#include "karts/control/VehicleNetworkSync.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"

namespace {

template <class Handler>
std::shared_ptr<VehicleInput> MakeHandler(GameObject& kart) {
    return std::make_shared<Handler>(&kart.transform(), kart.GetComponent<VehicleRaceLogic>(),
                                     kart.GetComponent<VehicleBase>());
}

std::shared_ptr<VehicleInput> MakeHandler(GameObject& kart, VehicleController::Mode mode) {
    using enum VehicleController::Mode;
    if (mode == Shared) return MakeHandler<PlayerInputBot>(kart);
    if (mode == Slave) return MakeHandler<VehicleInput>(kart);
    // Local and Master share this handler; the online player differs in the sync that
    // `CreateInputHandler` adds.
    return MakeHandler<PlayerInputLocal>(kart);
}

bool MayDrive(const Racer& racer) {
    // `UseErrorBot` lifts neutral whatever the state, so that a copy whose reports have stopped
    // can drive on.
    return racer.State == Racer::RaceState::Racing || racer.State == Racer::RaceState::Finished || racer.UseErrorBot;
}

}  // namespace

Handle<VehicleController> VehicleController::CreateInputHandler(GameObject& kart, Mode mode, int networkID) {
    const Handle<VehicleController> hub = GameObjectExtensions::EnsureComponent<VehicleController>(kart);
    hub->handler = MakeHandler(kart, mode);
    // Must follow the assignment of the handler, because it resets the controls of the current
    // one.
    hub->Initialise();
    if (mode == Mode::Master || mode == Mode::Slave) {
        // A sync keeps the handler it was built with, so an earlier one has to go before one is
        // added for the new handler.
        if (const auto old = kart.GetComponent<VehicleNetworkSync>()) old->DestroyImmediate();
        kart.AddComponent<VehicleNetworkSync>(mode, networkID, hub->handler);
    }
    return hub;
}

void VehicleController::Initialise() {
    logic = GetComponent<VehicleRaceLogic>();
    handler->SteeringAngle = handler->AccelButton = handler->BrakeButton = 0.0f;
    handler->Neutral = true;
}

void VehicleController::SwitchInputHandlerToParadeBot() {
    handler = MakeHandler<PlayerInputParadeBot>(gameObject());
}

void VehicleController::Start() {
    const Handle<RigidBody> body = GetComponent<RigidBody>();
    if (!body) return;
    body->onCollisionEnter.Subscribe(this, [this](const Collision&) { handler->OnContactBegan(); });
    body->onCollisionStay.Subscribe(this, [this](const Collision&) { handler->OnContactContinues(); });
    body->onCollisionExit.Subscribe(this, [this](const Collision&) { handler->OnContactEnded(); });
}

void VehicleController::Update() {
    // Until there is a racer the handler is not run from here and its controls stay as they are.
    if (!logic || !logic->racerInfo) return;
    handler->Neutral = !MayDrive(*logic->racerInfo);
    UpdateInput(RaceManager::DeltaTime());
}

int VehicleController::GetQuantizedValue(float value, int total) {
    // With a total of 64, the values -1, 0 and 1 become 1, 64 and 127.
    return total + Math::RoundToInt(static_cast<float>(total - 1) * value);
}

float VehicleController::GetActualValue(int code, int total) {
    // Undoes the quantizing to within half a step, which is 1/126 for a total of 64.
    return static_cast<float>(code - total) / static_cast<float>(total - 1);
}

std::int16_t VehicleController::GetPackedControls(float steering, bool steerLeft, bool steerRight, bool accel,
                                                  bool brake, bool neutral) {
    // Steering in -1..1 takes a code of at most 127, well below the lowest flag at bit 9, so the
    // parts can't overlap. Straight ahead with the accelerator down is 64 + 2048 = 2112.
    return static_cast<std::int16_t>(GetQuantizedValue(steering, Packed::STEERING_STEPS) |
                                     (steerLeft ? Packed::STEER_LEFT : 0) | (steerRight ? Packed::STEER_RIGHT : 0) |
                                     (accel ? Packed::ACCEL : 0) | (brake ? Packed::BRAKE : 0) |
                                     (neutral ? Packed::NEUTRAL : 0));
}

std::string VehicleController::GetShortBinaryString(std::int16_t word) {
    return std::bitset<16>(static_cast<std::uint16_t>(word)).to_string();
}

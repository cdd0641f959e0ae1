/*
 * Checks the way from a driver's input to the wheel and the engine: the packed word for the
 * controls, the neutral flag, the steering angle wound on by keys, and the throttle. The kart
 * tests lay a track, enter a kart, change an input and run frames before they read anything, since
 * the components answer only as frames pass.
 */
#include "engine/input/Input.h"
#include "karts/ProvingGround.h"
#include "karts/dynamics/VehicleEngine.h"
#include "support/StandInDevice.h"

namespace {

using Controls = ProvingGround;

TEST(PackedControls, SteeringRoundsHalvesToEvenBesideTheFlags) {
    // Steering s becomes 64 + 64 * s, so 0.25 gives 64 + 16 = 80 and -0.5 gives 32. With the flags
    // all false, that code is the whole word.
    struct Case {
        float steering;
        int code;
    };
    for (const auto [steering, code] : {Case{0.0f, 64}, {0.25f, 80}, {0.5f, 96}, {-0.5f, 32}}) {
        EXPECT_EQ(VehicleController::GetPackedControls(steering, false, false, false, false, false), code);
        EXPECT_NEAR(VehicleController::GetActualValue(code, 64), steering, 0.01f);
    }
    // The lower eight digits are 64, the wheel at centre; the ones above them are the three set
    // flags, with a zero for the unset flag between each pair.
    const auto word = VehicleController::GetPackedControls(0.0f, true, false, true, false, true);
    EXPECT_EQ(VehicleController::GetShortBinaryString(word), "0010101001000000");
}

TEST_F(Controls, NeutralFollowsTheRacer) {
    using enum Racer::RaceState;
    struct Case {
        Racer::RaceState state;
        bool errorBot, neutral;
    };
    Lay({});
    const TestKart kart = Enter({});
    for (const auto [state, errorBot, neutral] : {Case{Lobby, false, true},
                                                  {StartingGrid, false, true},
                                                  {StartingGrid, true, false},
                                                  {Racing, false, false},
                                                  {Finished, false, false}}) {
        kart.racer->State = state;
        kart.racer->UseErrorBot = errorBot;
        engine.RunFrames(1);
        EXPECT_EQ(kart.controls().Neutral, neutral) << static_cast<int>(state);
    }
}

TEST_F(Controls, ButtonsWindTheWheelOnSlowlyAndOffQuickly) {
    const StandInDevice device({.isEditor = true});
    Lay({});
    const TestKart kart = Enter({.mode = VehicleController::Mode::Local});
    const auto steeringAfter = [&](bool left, bool right, int frames) {
        Input::Feed::SetKey(Key::Left, left);
        Input::Feed::SetKey(Key::Right, right);
        engine.RunFrames(frames);
        // Times the frame rate, so that a frame adds its rate a second: 4 out of the centre or against the lock, 1 on
        // into it, and 2 back once let go.
        return kart.controls().SteeringAngle * 60.0f;
    };
    // Each call starts from the angle the last one left, so the order matters: -4, then ten frames
    // of 1 to -14, then three of 4 back to -2.
    EXPECT_NEAR(steeringAfter(true, false, 1), -4.0f, 0.01f);
    EXPECT_NEAR(steeringAfter(true, true, 10), -14.0f, 0.01f) << "left wins";
    EXPECT_NEAR(steeringAfter(false, true, 3), -2.0f, 0.01f) << "against the lock";
    // Stops at the lock of 0.5 rad, which is 30 here, long before the 60 frames are up.
    EXPECT_NEAR(steeringAfter(false, true, 60), 30.0f, 0.01f);
    EXPECT_NEAR(steeringAfter(false, false, 10), 10.0f, 0.01f);
    // Six frames at 2 would overshoot from 10 to -2; the wheel must stop at exactly nought.
    EXPECT_EQ(steeringAfter(false, false, 6), 0.0f);
}

TEST_F(Controls, TheThrottleFollowsThePedalsUpToTheLimiter) {
    struct Case {
        float accelerator, brake, throttle;
    };
    Lay({});
    const TestKart kart = Enter({});
    VehicleEngine& motor = *kart.body->GetComponent<VehicleEngine>();
    motor.idleCreep = 0.3f;
    // The pedal covers what the creep leaves: 0.3 + 0.7 * 0.5 = 0.65. Braking drops the creep
    // altogether, so 0.7 of brake reads -0.7 and not -0.4.
    for (const auto [accelerator, brake, throttle] :
         {Case{1, 0, 1}, {0.5f, 0, 0.65f}, {0, 0, 0.3f}, {0, 0.7f, -0.7f}}) {
        kart.controls().AccelButton = accelerator;
        kart.controls().BrakeButton = brake;
        engine.RunFrames(5);
        EXPECT_NEAR(motor.throttlePosition, throttle, 0.001f) << accelerator << ", " << brake;
    }

    // With the ceiling lowered to the idle speed the motor is at its limiter at once, even with
    // the pedal down.
    motor.maxRPM = motor.idleRPM;
    kart.controls().AccelButton = 1.0f;
    engine.RunFrames(3);
    EXPECT_EQ(motor.throttlePosition, -1.0f);
    EXPECT_EQ(motor.GetCurrentTorque(), 0.0f);
}

}  // namespace

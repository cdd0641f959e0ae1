#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "karts/ShowKart.h"
#include "karts/dynamics/IVehicleAnimatable.h"
#include "support/TestEngine.h"

namespace {

using enum VehicleAnimator::BumpInfo::Direction;
using enum VehicleAnimator::BumpInfo::Force;

struct Controls : Component, IVehicleAnimatable {
    float steering = 0.0f, throttle = 0.0f, wheelSpeed = 0.0f;

    float GetNormalisedSteeringAngle() const override { return steering; }
    float GetNormalisedThrottlePosition() const override { return throttle; }
    float GetWheelRotationSpeed() const override { return wheelSpeed; }
    float GetSteeringAngleLeft() const override { return 0.0f; }
    float GetSteeringAngleRight() const override { return 0.0f; }
};

struct KartAnimation : testing::Test {
    KartAnimation() {
        // The animator must have its source of controls before the first frame runs.
        animator->animatable = Handle<IVehicleAnimatable>(controls.get(), *controls);
        engine.RunFrames(1);
        EXPECT_EQ(animator->currentEventState, "jump and land");
        engine.RunSeconds(3.0f);
    }

    const AnimationState& Clip(std::string_view name) const { return *animator->driver->Find(name); }

    // The order matters: the kart needs the engine, and the controls are added to the kart's own
    // object.
    TestEngine engine;
    Handle<VehicleAnimator> animator = BuildShowKart();
    Handle<Controls> controls = animator->gameObject().AddComponent<Controls>();
};

}  // namespace

TEST_F(KartAnimation, ABoostInterruptsABumpButNeitherABumpNorItselfInterruptsIt) {
    animator->PlayBumpEvent(FromRight, Heavy);
    EXPECT_EQ(animator->currentEventState, "left bump 2wheeler heavy");
    animator->PlayBoostEvent();
    engine.RunSeconds(0.2f);
    animator->PlayBumpEvent(FromFront, Regular);
    animator->PlayBoostEvent();
    EXPECT_EQ(animator->currentEventState, "quick acceleration");
    // The boost has run on since its start 0.2 seconds earlier; had the second call restarted it,
    // the time would be near zero.
    EXPECT_NEAR(Clip("quick acceleration").time, 0.21f, 0.02f);

    engine.RunSeconds(4.0f);
    EXPECT_EQ(animator->currentEventState, "");
    EXPECT_TRUE(Clip("Idle drive").enabled);
    // An unknown clip name must leave the event state empty instead of holding the kart in an
    // event that cannot end.
    animator->PlayEvent("no such clip", 1.0f);
    engine.RunFrames(1);
    EXPECT_EQ(animator->currentEventState, "");
}

TEST_F(KartAnimation, PosesFollowTheSmoothedControls) {
    // With both controls at zero, the right-turn and acceleration clips are the ones enabled.
    EXPECT_TRUE(Clip("Turn Right").enabled && Clip("accelarate(NoReturn)").enabled);
    controls->steering = -1.0f;
    controls->throttle = -0.4f;
    engine.RunFrames(2);
    // The values fit controls that cover half the remaining gap each frame: full left steering
    // reads 0.5, then 0.75, and a throttle of -0.4 reads 0.2, then 0.3.
    EXPECT_FLOAT_EQ(Clip("Turn Left").normalizedTime(), 0.75f);
    EXPECT_FLOAT_EQ(Clip("brake").normalizedTime(), 0.3f);
    EXPECT_FALSE(Clip("Turn Right").enabled || Clip("accelarate(NoReturn)").enabled);
}

TEST_F(KartAnimation, TheFinishEmoteFitsTheStarsAndRepeats) {
    for (const auto& [stars, emote] : {std::pair{-1, "look behind"}, {2, "shake fist Right"}, {5, "winner cheer"}}) {
        animator->PlayFinishEmote(stars);
        EXPECT_TRUE(Clip(emote).enabled) << emote;
        // The emote is over by 5.9 seconds and running again by 6.2, so its repeat falls between
        // the two checks.
        engine.RunSeconds(5.9f);
        EXPECT_FALSE(Clip(emote).enabled) << emote;
        engine.RunSeconds(0.3f);
        EXPECT_TRUE(Clip(emote).enabled) << emote;
    }
}

TEST_F(KartAnimation, WheelsKeepTheirTurnAndAMissingOneIsPassedOver) {
    const LogCapture log;
    animator->wheelModels[0] = {};
    // Wheel 0 has no model at all, while wheel 1 keeps its model but loses the child that would
    // turn.
    animator->wheelModels[1]->children().front()->gameObject().DestroyImmediate();
    animator->transform().SetLocalEulerAngles({0, 30, 0});
    controls->wheelSpeed = 10.0f;
    engine.RunFrames(3);
    // A wheel turns 1.62 degrees a frame for each unit of wheel speed.
    EXPECT_NEAR(animator->wheelModels[2]->children().front()->localEulerAngles().x, 3 * 16.2f, 0.01f);
    // The kart's own heading, set by hand above, must survive the animator's updates.
    EXPECT_NEAR(animator->transform().localEulerAngles().y, 30.0f, 0.01f);
    EXPECT_TRUE(log.warnings.empty());
}

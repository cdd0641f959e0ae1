/*
 * Poses the race cameras around a dummy kart or a real one and checks where the picture ends up.
 * In the Cameras fixture the kart stays put unless a test moves it, while its claimed velocity
 * drives the chase camera. The cinematic camera moves the same transform as the chase camera, so
 * eye() is valid whichever of them is in charge. Nothing advances until engine.RunSeconds or
 * game.Wait is called.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/cameras/CinematicCamera.h"
#include "race/cameras/ICameraTarget.h"
#include "race/cameras/RearViewCamera.h"
#include "support/Near.h"
#include "support/RaceGame.h"
#include "support/TestEngine.h"

namespace {

/// Stays where it is put, whatever speed it claims.
struct Dummy : Component, ICameraTarget {
    Vector3 Velocity() const override { return velocity; }
    Transform& GetTransform() const override { return transform(); }
    Vector3 velocity;
};

/// How far from the kart the camera is seen in each frame, read once both are posed for drawing.
struct Sighting : Component {
    // Reading in LateUpdate catches the distance after the frame's ordinary updates, so a single
    // frame of lag shows up in the list.
    void LateUpdate() override {
        const Vector3 kart = RaceManager::Instance().LocalPlayer->Vehicle()->transform().position();
        distances.push_back(Distance(Camera::Main()->transform().position(), kart));
    }
    std::vector<float> distances;
};

class Cameras : public testing::Test {
protected:
    // Turned by 90 degrees, the kart faces +X and its right side faces -Z; the expected positions
    // below rest on this.
    Cameras() { kart->transform().SetEulerAngles({0.0f, 90.0f, 0.0f}); }
    [[nodiscard]] Vector3 eye() const { return chase->transform().position(); }

    // Members are built in this order: the engine before any object, and the kart before the
    // camera that follows it.
    TestEngine engine;
    Handle<Dummy> kart = GameObject::Create("Kart")->AddComponent<Dummy>();
    Handle<ChaseCam> chase = ChaseCam::CreateFromResource(kart);
    Handle<CinematicCamera> cinematic = CinematicCamera::OnMainCamera();
};

TEST_F(Cameras, TheChaseCameraDropsBackWithSpeedButNeverComesTooClose) {
    struct Case {
        float behind, speed;
        Vector3 eye;
    };
    chase->chaseStretch = 2.0f;
    chase->minDistance = 3.0f;
    // With a stretch of 2, speed 30 adds 1 to the distance of 5 and speed 90 adds the full 2. An
    // offset of 1 is pushed out to the minimum of 3.
    for (const auto& [behind, speed, expected] :
         {Case{5, 0, {-5, 0, 0}}, {5, 30, {-6, 0, 0}}, {5, 90, {-7, 0, 0}}, {1, 0, {-3, 0, 0}}}) {
        chase->chaseOffset = {0.0f, 0.0f, -behind};
        kart->velocity = Vector3::RIGHT * speed;
        engine.RunSeconds(3.0f);
        EXPECT_TRUE(Near(eye(), expected, 0.01f)) << speed;
    }
}

TEST_F(Cameras, TheViewWidensWithAccelerationAndSettlesAgain) {
    engine.RunSeconds(1.0f);
    const float resting = chase->cam->fieldOfView;
    // The velocity jumps from 0 to 2 in one frame and then stays, so the view widens briefly and
    // has 4 seconds to settle.
    kart->velocity = Vector3::RIGHT * 2.0f;
    engine.RunSeconds(0.1f);
    EXPECT_GT(chase->cam->fieldOfView, resting + 0.5f);
    engine.RunSeconds(4.0f);
    EXPECT_NEAR(chase->cam->fieldOfView, resting, 0.01f);
}

TEST_F(Cameras, TiltCompensationRollsThePictureWithTheDevice) {
    chase->compensateForDeviceTilt = true;
    // Gravity of (0.5, -0.866) is that of a device tilted by 30 degrees; the roll expected below
    // is about -26.
    Input::Feed::SetAcceleration(Vector3{0.5f, -0.866f, 0.0f});
    engine.RunSeconds(1.0f);
    EXPECT_NEAR(chase->GetDeviceRoll(), -30.0f * 0.866f, 0.1f);
    // A level camera's up has no share along the kart's right, so a clear positive share shows the
    // lean and its direction.
    EXPECT_GT(Dot(chase->transform().up(), kart->transform().right()), 0.3f);
}

TEST_F(Cameras, TheIntroHandsOverBeforeTheRaceStarts) {
    cinematic->TransitionTo(cinematic->RaceIntro);
    // No frame has run yet, so entering the intro must place the camera at once.
    EXPECT_TRUE(Near(eye(), {-34.0f, 3.0f, 0.0f}));
    EXPECT_FALSE(chase->isEnabled);
    engine.RunSeconds(2.9f);
    EXPECT_TRUE(cinematic->IsIn(cinematic->Disabled));
    EXPECT_TRUE(Near(eye(), chase->pos));
}

TEST_F(Cameras, ThePictureDoesNotJumpWhenTheIntroHandsOver) {
    cinematic->TransitionTo(cinematic->RaceIntro);
    engine.RunSeconds(0.1f);
    // The 150 steps of 0.02 s run to 3.1 s and so cover the handover, which is over by 2.9 s. A
    // change of 0.025 in a unit vector is about 1.4 degrees.
    for (int step = 0; step < 150; ++step) {
        const Vector3 before = chase->transform().forward();
        engine.RunSeconds(0.02f);
        ASSERT_TRUE(Near(chase->transform().forward(), before, 0.025f)) << step;
    }
}

TEST_F(Cameras, TheKartNeverDrivesIntoTheFinishView) {
    engine.RunSeconds(1.0f);
    cinematic->TransitionTo(cinematic->RaceComplete);
    Transform& body = kart->transform();
    for (int step = 0; step < 500; ++step) {
        // At this speed the camera trails its mark by just the distance that the mark is ahead.
        body.SetPosition(body.position() + body.forward() * 28.0f * 0.02f);
        engine.RunSeconds(0.02f);
        ASSERT_GT(Distance(eye(), body.position()), 3.0f) << step;
    }
}

TEST_F(Cameras, TheFinishViewEndsLowInFrontOfTheKart) {
    // Without the pan the view comes to rest at a fixed spot: 7 m ahead of the kart, 0.5 m up and
    // 2 m to its right.
    cinematic->finishPan = {};
    engine.RunSeconds(1.0f);
    cinematic->TransitionTo(cinematic->RaceComplete);
    engine.RunSeconds(8.0f);
    EXPECT_TRUE(Near(eye(), {7.0f, 0.5f, -2.0f}, 0.1f));
    // The kart is at the origin, so the reversed eye position points from the camera to the kart.
    EXPECT_TRUE(Near(chase->transform().forward(), -eye().Normalized(), 0.01f));
}

class CamerasInARace : public RaceGame {};

TEST_F(CamerasInARace, TheCameraCutsToARedroppedKartInsteadOfSweepingAfterIt) {
    EnterRace();
    game.Wait(1.0f);
    const auto sighting = GameObject::Create("Sighting")->AddComponent<Sighting>();
    VehicleRaceLogic& logic = *player().RaceLogic();
    // Half a spline unit is a jump of many metres, which a camera that only eases after its target
    // could not cover in one frame.
    logic.ReDropVehicle(logic.SplineTime() + 0.5f);
    game.Wait(0.2f);
    // It trails the kart by under 4.5 m; left to catch up, it is seen from where the kart was, metres away.
    for (std::size_t frame = 0; frame < sighting->distances.size(); ++frame)
        EXPECT_LT(sighting->distances[frame], 4.5f) << "frame " << frame;
}

TEST_F(Cameras, TheMirrorLooksBackAndSwapsSides) {
    const auto mirror = RearViewCamera::CreateFromResource(kart->transform())->GetComponent<Camera>();
    const Vector3 behindOnTheRight =
        mirror->WorldToViewportPoint(kart->transform().TransformPoint({1.0f, 1.0f, -10.0f}));
    // A positive z lies in front of the mirror's camera. Looking back without a flip would put the
    // kart's right side in the left half, below 0.5.
    EXPECT_GT(behindOnTheRight.z, 0.0f);
    EXPECT_GT(behindOnTheRight.x, 0.5f);
}

}  // namespace

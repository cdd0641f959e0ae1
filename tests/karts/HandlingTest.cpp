// How the player's kart feels, in figures.

#include "core/catalogue/GameData.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "karts/ProvingGround.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "support/Near.h"

namespace {

std::shared_ptr<KartData> FullyUpgraded(const KartData& kart) {
    // Works on a clone, so the kart in the shared catalogue keeps its own upgrades for later
    // tests.
    const auto upgraded = kart.Clone();
    for (Upgrade& upgrade : upgraded->upgrades) upgrade.RestorePipPurchases(upgrade.maxPips);
    return upgraded;
}

/// The slowest and the fastest of each generation.
std::vector<std::shared_ptr<KartData>> Extremes() {
    // Karts come in pairs, one for each generation: the plain first kart at an even index and the
    // fully upgraded last one right after it. Callers that step by two rely on this order, and
    // each generation must hold at least one kart.
    std::vector<std::shared_ptr<KartData>> karts;
    for (const KartGenerationData& generation : GameData::kartGenerations()) {
        karts.push_back(generation.items.front());
        karts.push_back(FullyUpgraded(*generation.items.back()));
    }
    return karts;
}

/// Radians a second.
float YawRate(const TestKart& kart) {
    return kart.body->GetComponent<RigidBody>()->angularVelocity.y;
}

/// Degrees between where it points and where it goes.
float Slide(const TestKart& kart) {
    // Means something only while the kart moves, as a velocity of nought has no direction.
    return Angle(kart.transform().forward(), kart.body->Velocity());
}

class Handling : public ProvingGround {
protected:
    // Leaves the kart in the scene with the accelerator still down; a caller that enters another
    // must destroy this one first.
    TestKart FlatOut(const Entrant& entrant, float seconds) {
        const TestKart kart = Enter(entrant);
        kart.controls().AccelButton = 1.0f;
        engine.RunSeconds(seconds);
        return kart;
    }

    float TopSpeed(const Entrant& entrant) {
        const TestKart kart = FlatOut(entrant, 12.0f);
        const float speed = kart.body->Speed();
        // Removed at once, so that the next kart has the skid pad to itself. The speed has to be
        // read before this.
        kart.body->gameObject().DestroyImmediate();
        return speed;
    }
};

TEST_F(Handling, TopSpeedsRunFrom25To50AndTheBotsSpanEachGeneration) {
    LaySkidPad();
    const auto karts = Extremes();
    EXPECT_NEAR(TopSpeed({.kart = karts.front()}), 25.0f, 1.5f);
    EXPECT_NEAR(TopSpeed({.kart = karts.back()}), 50.0f, 2.5f);

    constexpr float WEAKEST_BOT = 0.604f;  // of the set-up's drive, at difficulty 1
    // For each generation the weakest bot must be slower than the plain kart and the full-strength
    // bot faster than the best upgraded one, so that some difficulty suits every player. With a
    // plain kart at 25 m/s, the weakest bot has to stay under 23.75.
    for (std::size_t i = 0; i < karts.size(); i += 2) {
        const float bot = TopSpeed({.controlType = Racer::ControlType::AI, .kart = karts[i]});
        EXPECT_LT(bot * WEAKEST_BOT, TopSpeed({.kart = karts[i]}) * 0.95f) << karts[i]->name;
        EXPECT_GT(bot, TopSpeed({.kart = karts[i + 1]})) << karts[i + 1]->name;
    }
}

TEST_F(Handling, OnlineAllKartsAreCloseAndTheirRemoteCopiesKeepUp) {
    LaySkidPad();
    const auto karts = Extremes();
    const float slowest = TopSpeed({.kart = karts.front(), .online = true});
    const float fastest = TopSpeed({.kart = karts.back(), .online = true});
    EXPECT_GT(fastest, slowest);
    // Offline the same two karts are about 25 m/s apart; online the gap may be at most a tenth.
    EXPECT_LT(fastest, slowest * 1.1f);
    const float copy = TopSpeed({.controlType = Racer::ControlType::Remote, .online = true});
    // The remote copy has to keep up with the fastest kart, yet not run far ahead of the slowest.
    // The two bounds leave room for each other only because the karts are within 1.1 of one
    // another.
    EXPECT_GT(copy, fastest * 0.98f);
    EXPECT_LT(copy, slowest * 1.12f);
}

TEST_F(Handling, TurnsInAtOnceSlidesALittleAndCatchesItself) {
    LaySkidPad();
    for (const auto& record : Extremes()) {
        SCOPED_TRACE(record->name);
        const TestKart kart = FlatOut({.kart = record}, 7.0f);
        const float entrySpeed = kart.body->Speed();

        // Full lock in a single step, without the gradual winding on that keys would give.
        kart.controls().SteeringAngle = VehicleInput::MaxSteeringAngle;
        engine.RunSeconds(0.1f);
        // Taken a tenth of a second after the wheel is turned and compared below with the rate two
        // seconds later: a kart slow to answer would still be far from its settled rate.
        const float earlyRate = YawRate(kart);
        float widestSlide = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            engine.RunFrames(1);
            widestSlide = std::max(widestSlide, Slide(kart));
        }
        EXPECT_GT(earlyRate, 0.7f * YawRate(kart));
        EXPECT_GT(YawRate(kart), 0.7f);
        EXPECT_GT(widestSlide, 8.0f);
        EXPECT_LT(widestSlide, 22.0f);
        // Holding full lock may cost at most 30 percent of the speed it came in with.
        EXPECT_GT(kart.body->Speed(), 0.7f * entrySpeed);

        // With the wheel centred again the slide and the turning must both die out within 0.8 s,
        // with no countersteering.
        kart.controls().SteeringAngle = 0.0f;
        engine.RunSeconds(0.8f);
        EXPECT_LT(Slide(kart), 2.0f);
        EXPECT_LT(std::abs(YawRate(kart)), 0.1f);
        kart.body->gameObject().DestroyImmediate();
    }
}

TEST_F(Handling, NoPedalOrFlickOfTheWheelSpinsIt) {
    LaySkidPad();
    for (const auto& record : Extremes()) {
        const TestKart kart = FlatOut({.kart = record}, 5.0f);
        float widestSlide = 0.0f;
        for (int frame = 0; frame < 480; ++frame) {
            // Lock to lock, first on the throttle, then on the brake, then pulling away again.
            const bool braking = frame >= 180 && frame < 300;
            // Integer division gives blocks of 36 frames, 0.6 s each: frames 0 to 35 steer to
            // -0.5, 36 to 71 to 0.5, and so on.
            kart.controls().SteeringAngle = frame / 36 % 2 ? 0.5f : -0.5f;
            kart.controls().AccelButton = braking ? 0.0f : 1.0f;
            kart.controls().BrakeButton = braking ? 1.0f : 0.0f;
            engine.RunFrames(1);
            // Nearly at rest, a tiny sideways speed makes a huge angle, so slow frames are left
            // out.
            if (kart.body->Speed() > 5.0f) widestSlide = std::max(widestSlide, Slide(kart));
        }
        EXPECT_LT(widestSlide, 35.0f) << record->name;
        kart.body->gameObject().DestroyImmediate();
    }
}

TEST_F(Handling, TheLastResortAgainstASpinWeighsTheSineOfTheSlide) {
    struct Case {
        float slide, speed;  // degrees to the right of the nose, m/s
        bool pulledStraight;
    };
    LaySkidPad();
    // The set-up's limit of 0.5 is a sine, so the aid starts at a slide of 30 degrees.
    for (const auto [slide, speed, pulledStraight] :
         {Case{25, 10, false}, {35, 10, true}, {-35, 10, true}, {35, 2.9f, false}}) {
        SCOPED_TRACE(testing::Message() << slide << " degrees at " << speed << " m/s");
        // Side by side, so that both see the same physics steps; only one of them has the aid.
        const TestKart aided = Enter({.across = -50.0f});
        const TestKart unaided = Enter({.across = 50.0f});
        unaided.body.As<VehicleDynamicsPlayer>()->antiSpinMax = 0.0f;
        for (const TestKart* kart : {&aided, &unaided}) {
            const Transform& heading = kart->transform();
            const float radians = slide * Math::DEG_TO_RAD;
            // Cosine along the nose and sine to its right give a velocity of exactly the wanted
            // speed, turned away from the heading by the slide.
            kart->body->GetComponent<RigidBody>()->velocity =
                (heading.forward() * std::cos(radians) + heading.right() * std::sin(radians)) * speed;
        }
        // A few physics steps: once the slide is under the limit, the tyres have the last word.
        engine.RunSeconds(0.05f);
        // The tyres turn both karts alike, so the difference is the aid's work alone.
        const float straightening = YawRate(aided) - YawRate(unaided);
        EXPECT_EQ(std::abs(straightening) > 0.01f, pulledStraight) << straightening;
        if (pulledStraight) {
            // A positive yaw rate turns the nose to the right, so it must carry the same sign as
            // the slide.
            EXPECT_EQ(straightening > 0.0f, slide > 0.0f) << "towards where it goes";
        }
        for (const TestKart* kart : {&aided, &unaided}) kart->body->gameObject().DestroyImmediate();
    }
}

TEST_F(Handling, StandsStillInNeutralAndBrakesToAStandstill) {
    Lay({});
    const TestKart kart = Enter({});
    const Vector3 slot = kart.transform().position();
    kart.racer->State = Racer::RaceState::StartingGrid;
    // The pedal stays down through the change to racing, so the state alone decides whether the
    // kart pulls away.
    kart.controls().AccelButton = 1.0f;
    engine.RunSeconds(3.0f);
    EXPECT_TRUE(Near(kart.transform().position(), slot, 0.02f));

    kart.racer->State = Racer::RaceState::Racing;
    engine.RunSeconds(1.5f);
    // 12 m/s after 1.5 s asks for an average of 8 m/s².
    EXPECT_GT(kart.forwardSpeed(), 12.0f);
    kart.controls().AccelButton = 0.0f;
    kart.controls().BrakeButton = 1.0f;
    engine.RunSeconds(1.5f);
    EXPECT_LT(kart.body->Speed(), 0.1f);
}

TEST_F(Handling, AWallCostsTimeButNotTheRace) {
    // On so wide a ring the road hardly bends during the run: about 60 m in 2.5 s turns it by 0.1
    // rad, under 6 degrees.
    Lay({.radius = 600.0f});
    for (const float degrees : {15.0f, 45.0f, 85.0f}) {
        const TestKart kart = Enter({});
        kart.transform().Rotate(Quaternion::Euler(0.0f, degrees, 0.0f));
        // The velocity follows the turned nose, so the kart drives into the wall at the given
        // angle and does not slide into it sideways.
        kart.body->GetComponent<RigidBody>()->velocity = kart.transform().forward() * 24.0f;
        kart.controls().AccelButton = 1.0f;
        engine.RunSeconds(2.5f);

        // With no steering at all it is on its way down the road again.
        const TrackSpline::Transform& road = kart.logic->TrackMarker();
        EXPECT_LT(Angle(kart.transform().forward(), road.at), 20.0f) << degrees;
        EXPECT_GT(Dot(kart.body->Velocity(), road.at), 10.0f) << degrees;
        // It starts at 24 m/s with the accelerator down, so being slower at the end is the price
        // of the wall.
        EXPECT_LT(kart.body->Speed(), 23.5f) << degrees;
        EXPECT_LT(Distance(kart.transform().position(), road.pos), road.RightWall()) << degrees;
        kart.body->gameObject().DestroyImmediate();
    }
}

TEST_F(Handling, ABoostHoldsItToTheRoadAsSteadilyOnAFastScreen) {
    Lay({});
    for (const double framesPerSecond : {60.0, 240.0, 360.0}) {
        // Set before the kart starts, so that its run-up is at the tested rate too.
        engine.framesPerSecond = framesPerSecond;
        const TestKart kart = FlatOut({}, 3.0f);
        const auto drift = [&] { return Dot(kart.body->Velocity(), kart.logic->TrackMarker().right); };
        // The sideways push comes first; the boost and the rails then have to hold the drift below
        // these 2 m/s.
        kart.body->GetComponent<RigidBody>()->velocity += kart.logic->TrackMarker().right * 2.0f;

        // As a boost does it, frame by frame; the rails should only ever take sideways speed away.
        float widestDrift = 0.0f;
        // One second at each rate, so the boost is applied 60, 240 or 360 times. Anything that
        // added up by the call would grow with the frame rate.
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            kart.body->ApplyBoost(140000.0f);
            kart.body->ApplyDriveOnRails();
            engine.RunFrames(1);
            widestDrift = std::max(widestDrift, std::abs(drift()));
        }
        EXPECT_LT(widestDrift, 2.0f) << framesPerSecond << " frames a second";
        kart.body->gameObject().DestroyImmediate();
    }
}

TEST_F(Handling, APauseStoresUpNoForceAndNoTurn) {
    Lay({});
    const TestKart kart = Enter({});
    // Turned away from the road, so that the rails and the wall have a heading to correct if they
    // act during the pause.
    kart.transform().Rotate(Quaternion::Euler(0.0f, 40.0f, 0.0f));
    kart.body->GetComponent<RigidBody>()->velocity = kart.transform().forward() * 10.0f;
    const Vector3 heading = kart.transform().forward();

    Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 200; ++frame) {
        engine.RunFrames(1);
        // Applied 200 times while time stands still; if these piled up, they would all be let
        // loose in the first step after the pause.
        kart.body->ApplyBoost(100000.0f);
        kart.body->ApplyDriveOnRails();
        kart.body->OnCollideWithWall({}, kart.logic->TrackMarker().at, nullptr);
    }
    EXPECT_TRUE(Near(kart.transform().forward(), heading));
    // Time has to run again before the frames below can release whatever was stored.
    Time::SetTimeScale(1.0f);
    engine.RunFrames(3);
    EXPECT_TRUE(Near(kart.body->Velocity(), heading * 10.0f, 2.0f));
}

TEST_F(Handling, ASpinOutNarrowsTheSteeringAndHandsItBackOverItsLastSecond) {
    Lay({});
    const TestKart kart = Enter({});
    kart.controls().SteeringAngle = VehicleInput::MaxSteeringAngle;
    const float untouched = kart.body->GetSteeringAngle();
    ASSERT_GT(untouched, 0.3f) << "wider than the spin-out's limits below";

    // The kart's 0.75 rad of steering is scaled by 0.3 until the last second, and then eases back.
    struct Case {
        float timeRemaining, steering;
    };
    // 0.75 * 0.3 = 0.225 while a second or more is left. At 0.9 s a tenth of the way back is done:
    // 0.3 + 0.7 * 0.1 = 0.37, and 0.75 * 0.37 = 0.2775.
    for (const auto [timeRemaining, steering] : {Case{1.4f, 0.225f}, {1.0f, 0.225f}, {0.9f, 0.2775f}}) {
        kart.body->ApplySpinOut(1.4f, timeRemaining, 0.3f, 4);
        EXPECT_NEAR(kart.body->GetSteeringAngle(), steering, 1e-4f) << timeRemaining << " s left";
    }
    kart.body->ResetAllEffects();
    EXPECT_EQ(kart.body->GetSteeringAngle(), untouched);
}

TEST_F(Handling, ASpinOutOfNoDurationLeavesItWhole) {
    Lay({});
    const TestKart kart = FlatOut({}, 1.0f);
    // Nought seconds left out of nought: a fraction taken from these would be 0 / 0, and a part
    // turned by it would point nowhere finite.
    kart.body->ApplySpinOut(0.0f, 0.0f, 0.0f, 4);
    for (const Transform* part : kart.transform().children()) EXPECT_TRUE(part->forward().IsFinite());
}

}  // namespace

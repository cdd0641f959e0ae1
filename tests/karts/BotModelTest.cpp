/*
 * Drives karts on tracks laid for each test and compares where they end up, how fast they go and
 * what throttle they keep. The BotModel tests cover the movement of the bot's body, its contact
 * with other karts and the wake; the BotDriver tests cover what the driver decides, such as
 * swerving or asking to be set down again. Both names are aliases of one fixture. A test lays the
 * track first, then enters karts, sets controls or state, and only then lets time run.
 */
#include "karts/ProvingGround.h"
#include "karts/dynamics/DraftingEffect.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "support/Near.h"
#include "track/RaceTrack.h"

namespace {

using BotModel = ProvingGround;
using BotDriver = ProvingGround;

constexpr auto AI = Racer::ControlType::AI;
constexpr auto DRIVEN_BY_BOT = VehicleController::Mode::Shared;

TEST_F(BotModel, SteeringInReverseSlowsItToo) {
    LaySkidPad();
    const TestKart straight = Enter({.controlType = AI});
    const TestKart steering = Enter({.controlType = AI, .t = 20.0f});
    // Holding the brake from a standstill makes a kart reverse, which the negative forward speed
    // below confirms. The speeds are then compared as magnitudes.
    straight.controls().BrakeButton = steering.controls().BrakeButton = 1.0f;
    steering.controls().SteeringAngle = 0.5f;
    engine.RunSeconds(6.0f);
    EXPECT_LT(steering.forwardSpeed(), 0.0f);
    EXPECT_LT(steering.body->Speed(), straight.body->Speed());
}

TEST_F(BotModel, ACorrectionMovesItForOneStep) {
    Lay({});
    const TestKart kart = Enter({.controlType = Racer::ControlType::Remote});
    const Vector3 start = kart.transform().position();
    // 50 m/s for the one physics step of 0.02 s makes a metre.
    kart.body.As<VehicleDynamicsBot>()->correctionVelocity = {50.0f, 0.0f, 0.0f};
    // Half a second holds 25 steps of 0.02 s. A correction that was not used up after the first
    // would carry the kart 25 metres instead of one.
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(Near(kart.transform().position(), start + Vector3::RIGHT, 0.01f));
}

TEST_F(BotModel, GivesWayToThePlayerAndBothLoseHalfTheirThrottle) {
    Lay({});
    const TestKart player = Enter({});
    const Vector3 place = player.transform().position();
    // One metre to the side is closer than the 1.4 at which karts touch, so the bot has to be
    // moved by 0.4 while the player stays where it was.
    const TestKart bot = Enter({.controlType = AI, .across = 1.0f});
    EXPECT_TRUE(Near(player.transform().position(), place, 0.01f));
    EXPECT_NEAR(Distance(bot.transform().position(), place), 1.4f, 0.02f) << "the distance at which karts touch";
    EXPECT_EQ(player.controls().AccelButton, 0.5f);
    EXPECT_EQ(bot.controls().AccelButton, 0.5f);

    // With the bot gone no new touch can occur, so the half second that follows lets the old one
    // run out.
    bot.body->gameObject().DestroyImmediate();
    engine.RunSeconds(0.5f);
    player.controls().AccelButton = 1.0f;
    engine.RunFrames(1);
    EXPECT_EQ(player.controls().AccelButton, 1.0f) << "the touch has worn off";
}

// A re-dropped kart stands on the road itself until its model lifts it, a hand's breadth below the karts around it.
TEST_F(BotModel, IsPushedAsideAlongTheRoadByAKartSetDownBesideIt) {
    Lay({});
    // At 0.1 to the side, the difference in height is about as large as the sideways gap, so a
    // push along the line between the two karts would go largely upwards. Each round uses its own
    // stretch of road, clear of the karts from the other.
    for (const auto& [t, across] : {std::pair{10.0f, 0.1f}, {20.0f, 0.4f}}) {
        SCOPED_TRACE(across);
        const TestKart standing = Enter({.controlType = AI, .t = t});
        // Entered further along the road first, so that the standing kart is at rest and untouched
        // when its place is noted.
        const TestKart dropped = Enter({.controlType = AI, .t = t + 4.0f});
        const Vector3 before = standing.transform().position();
        const TrackSpline::Transform spot = RaceTrack::Instance()->centreSpline.Interpolate(t);
        dropped.body->ReDrop(spot.pos + spot.right * across, spot.at);
        dropped.logic->warmUpTime = t;
        engine.RunFrames(1);

        const Vector3 after = standing.transform().position();
        EXPECT_NEAR(after.y, before.y, 0.02f) << "it was thrown up";
        // Heights are flattened out, since the 1.4 is a distance along the road.
        EXPECT_NEAR(Distance(after.WithY(0.0f), dropped.transform().position().WithY(0.0f)), 1.4f, 0.05f);
    }
}

TEST_F(BotModel, LeavesAWakeThatFadesBehindItAndToTheSides) {
    LaySkidPad();
    const TestKart kart = Enter({.controlType = Racer::ControlType::Remote});
    const auto wake = kart.body->gameObject().AddComponent<DraftingEffect>();
    kart.controls().AccelButton = 1.0f;
    engine.RunSeconds(6.0f);

    const auto draftAt = [&](float secondsBehind, float across) {
        // The point starts 1 behind the kart and goes back by the distance covered in the given
        // time: at 20 m/s, 0.2 s means 1 + 4 = 5 metres. Measured in time, the expected values do
        // not depend on the speed reached.
        const Vector3 local{across, 0.0f, -1.0f - secondsBehind * kart.body->Speed()};
        return wake->GetNormalizedDraftAmount(kart.transform().TransformPoint(local));
    };
    EXPECT_NEAR(draftAt(0.2f, 0.0f), 0.75f, 0.04f);
    // The wake ends between 1.9 and 2.1 to the side: here there is still some draft, at 2.1 none
    // even close behind.
    EXPECT_NEAR(draftAt(0.6f, 1.9f), 0.25f, 0.04f);
    EXPECT_EQ(draftAt(0.2f, 2.1f), 0.0f);
    EXPECT_EQ(draftAt(1.2f, 0.0f), 0.0f);
}

// Every point of the wake of a kart that has stopped lies on one spot, which shows no direction to draft along.
TEST_F(BotModel, AKartStandingStillLeavesNoWakeToDraft) {
    LaySkidPad();
    const TestKart kart = Enter({.controlType = Racer::ControlType::Remote});
    const auto wake = kart.body->gameObject().AddComponent<DraftingEffect>();
    kart.controls().AccelButton = 1.0f;
    engine.RunSeconds(3.0f);
    kart.controls().AccelButton = 0.0f;
    // Setting the kart down where it already is stops it at once, instead of letting it roll out
    // and leave a trail of separate points.
    kart.body->ReDrop(kart.transform().position(), kart.transform().forward());
    engine.RunSeconds(1.0f);

    ASSERT_EQ(kart.body->Speed(), 0.0f);
    // Normalising a direction of no length would give a value that is not a number, and that would
    // not equal 0 either.
    EXPECT_EQ(wake->GetNormalizedDraftAmount(kart.transform().TransformPoint({0.0f, 0.0f, -1.5f})), 0.0f);
}

TEST_F(BotModel, AKartInTheWakeMeetsLessAir) {
    LaySkidPad();
    const TestKart leader = Enter({.controlType = Racer::ControlType::Remote});
    const auto wake = leader.body->gameObject().AddComponent<DraftingEffect>();
    const TestKart follower = Enter({.controlType = AI, .t = 5.0f, .drafting = true});
    const TestKart outsider = Enter({.controlType = AI, .t = 5.0f, .across = 20.0f});
    leader.controls().AccelButton = 1.0f;
    engine.RunSeconds(6.0f);

    // A fifth of a second behind, the wake is three quarters fresh, and takes half of the drag at its freshest.
    const Vector3 behind{0.0f, 0.0f, -1.0f - 0.2f * leader.body->Speed()};
    // Both karts are put on the same spot in the wake, so only the drafting option they were
    // entered with can tell them apart.
    for (const TestKart& kart : {follower, outsider})
        kart.transform().SetPosition(leader.transform().TransformPoint(behind));
    engine.RunFrames(1);
    // That makes 1 - 0.375 = 0.625 of the usual drag.
    EXPECT_NEAR(follower.body->airResistanceMultiplierDrafting, 1.0f - 0.5f * 0.75f, 0.03f);
    EXPECT_EQ(outsider.body->airResistanceMultiplierDrafting, 1.0f) << "a kart that does not draft";
}

TEST_F(BotDriver, SwervesRoundAnObstacleOnTheSideThatIsNearer) {
    Lay({.radius = 600.0f,
         .items =
             R"({"templateName": "Cone", "collision": "UsePhysicsCollision", "trackSpacePosition": [-0.4, 0, 10.5]})"});
    const TestKart bot = Enter({.controlType = AI, .mode = DRIVEN_BY_BOT});
    bot.hub->RandomiseBehaviour(1);
    // With no cone in view the bot would have nothing to avoid, and its position below would prove
    // nothing about swerving.
    ASSERT_EQ(bot.logic->NearbyTrackItems().size(), 1u);
    while (bot.logic->SplineTime() < 10.5f) engine.RunFrames(1);
    const TrackSpline::Transform& road = bot.logic->TrackMarker();
    // The cone stands 0.4 left of the centre line, so the right is the shorter way round. Passing
    // more than 0.8 to the right leaves over 1.2 between them.
    EXPECT_GT(Dot(bot.transform().position() - road.pos, road.right), 0.8f);
}

// In the frame that crosses the line the kart's marker still holds a time beyond the end of the lap, and the items
// just past the line come into view in that same frame.
TEST_F(BotDriver, SwervesRoundAnObstacleJustPastTheLine) {
    Lay({.radius = 600.0f,
         .items =
             R"({"templateName": "Cone", "collision": "UsePhysicsCollision", "trackSpacePosition": [-0.4, 0, 0.5]})"});
    const TestKart bot = Enter({.controlType = AI, .mode = DRIVEN_BY_BOT, .t = 38.0f});
    bot.hub->RandomiseBehaviour(1);
    while (bot.logic->SplineTime() > 1.0f) engine.RunFrames(1);
    // The loop above stops in the first frame after the line, and the cone at 0.5 must already be
    // known in that frame.
    ASSERT_EQ(bot.logic->NearbyTrackItems().size(), 1u);
    while (bot.logic->SplineTime() < 0.5f) engine.RunFrames(1);
    const TrackSpline::Transform& road = bot.logic->TrackMarker();
    EXPECT_GT(Dot(bot.transform().position() - road.pos, road.right), 0.8f);
}

TEST_F(BotDriver, HasItselfSetDownAgainAfterFourSecondsStuckButNotOnTheGrid) {
    Lay({});
    const TestKart bot = Enter({.controlType = AI, .mode = DRIVEN_BY_BOT});
    // Without drive force the bot cannot move off, so it counts as stuck for as long as the test
    // runs.
    bot.body.As<VehicleDynamicsBot>()->driveForce = 0.0f;
    int redrops = 0;
    bot.logic->onReDropped.Subscribe([&](float) { ++redrops; });

    bot.racer->State = Racer::RaceState::StartingGrid;
    // Six seconds on the grid are longer than the limit and must not count. Racing then starts
    // from zero: nothing after 3.8 s, exactly one re-drop by 4.2 s.
    engine.RunSeconds(6.0f);
    bot.racer->State = Racer::RaceState::Racing;
    engine.RunSeconds(3.8f);
    EXPECT_EQ(redrops, 0);
    engine.RunSeconds(0.4f);
    EXPECT_EQ(redrops, 1);
}

TEST_F(BotDriver, TheAutopilotParadesEitherModelRoundTheCircuit) {
    Lay({.radius = 130.0f});
    // Human and AI karts run on different models, and the parade handler has to drive both.
    for (const auto controlType : {Racer::ControlType::Human, AI}) {
        const TestKart kart = Enter({.controlType = controlType});
        kart.racer->State = Racer::RaceState::Finished;
        kart.hub->SwitchInputHandlerToParadeBot();
        engine.RunSeconds(25.0f);
        EXPECT_NEAR(kart.forwardSpeed(), 18.0f, 2.0f);
        EXPECT_LT(Distance(kart.transform().position(), kart.logic->TrackMarker().pos), 4.0f);
        // Removed so that the second kart has the circuit to itself.
        kart.body->gameObject().DestroyImmediate();
    }
}

}  // namespace

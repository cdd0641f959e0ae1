/*
 * Karts are carried or driven round a ring of 40 units of spline time, while the tests watch laps,
 * set-backs, wrong-way detection, markers and item touches. A negative spline time means a place
 * behind the line, so -0.1 and 39.9 are the same spot and a carry can cross the line without a
 * jump. Carrying takes real frames, so lap times and item delays run on meanwhile. Callbacks and
 * shared counters collect what happens during those frames.
 */
#include "karts/ProvingGround.h"
#include "support/Near.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItem.h"

namespace {

using RaceProgress = ProvingGround;

/// Takes the place of the one item on the ring, and counts who touches it.
class CountingItem final : public TrackItem {
public:
    // The record is pointed at the counter before the old item goes, so it does not keep referring
    // to a destroyed one.
    static Handle<CountingItem> Replacing(TrackItem& item) {
        const Handle<CountingItem> counter = item.gameObject().AddComponent<CountingItem>();
        counter->itemInfo = item.itemInfo;
        counter->itemInfo->trackItem = counter;
        item.DestroyImmediate();
        return counter;
    }

    // Returning true reports the item as collected; false leaves it in place to be touched again.
    bool OnCollideWithVehicle(ITrackCollidable&) override {
        ++*touches;
        return collectable;
    }

    // The count is shared so that a test can still read it after the item itself is gone.
    std::shared_ptr<int> touches = std::make_shared<int>();
    bool collectable = false;
};

// The last coordinate is spline time, so the item lies on the centre line halfway between nodes 10
// and 11.
const std::string ONE_ITEM =
    R"({"templateName": "Coin", "collision": "CollideWithAll", "trackSpacePosition": [0, 0, 10.5]})";

TEST_F(RaceProgress, TheLineStartsEachLapAndTheDistanceRunsOn) {
    Lay({});
    const TestKart kart = Enter({.t = 39.5f});
    Carry(kart, 39.5f, 39.9f);
    // The kart starts behind the line, and until it first crosses, it is on lap 0 with neither
    // time nor distance.
    EXPECT_EQ(kart.racer->CurrentLap, 0);
    EXPECT_EQ(kart.racer->CurrentLapTime, 0.0f);
    EXPECT_EQ(kart.racer->TotalRaceDistanceMetres, 0.0f);

    // This starts where the last carry stopped. It crosses the line into lap 1, and the next carry
    // crosses it again into lap 2.
    Carry(kart, -0.1f, 39.9f);
    Carry(kart, -0.1f, 10.0f);
    EXPECT_EQ(kart.racer->CurrentLap, 2);
    ASSERT_EQ(kart.racer->LapTimes.size(), 1u);
    // The ring's 40 units of spline time, carried at 0.02 a frame, 60 frames a second.
    EXPECT_NEAR(kart.racer->LapTimes[0], 40.0f / 0.02f / 60.0f, 0.1f);
    // From the first crossing: a lap and a quarter of a ring of 250 m radius.
    EXPECT_NEAR(kart.racer->TotalRaceDistanceMetres, 1.25f * 2.0f * Math::PI * 250.0f, 40.0f);
}

TEST_F(RaceProgress, ARemoteKartsLapsArriveAsMessages) {
    Lay({});
    const TestKart kart = Enter({.controlType = Racer::ControlType::Remote, .t = 39.5f});
    // Crossing the line does not count for a remote racer; only the message below moves its lap
    // on.
    Carry(kart, -0.5f, 0.5f);
    EXPECT_EQ(kart.racer->CurrentLap, 0);
    kart.logic->ReceiveLapCompleted();
    EXPECT_EQ(kart.racer->CurrentLap, 1);
}

TEST_F(RaceProgress, OnlyThePlayerIsSetBackAtItsFurthestPointWhenItStrays) {
    struct Case {
        Racer::ControlType driver;
        float backTo, across;
        bool setBack;
    };
    using enum Racer::ControlType;
    Lay({.halfWidth = 40.0f});
    // The cases lie on both sides of each limit. Going back 0.2 units, about 7.9 m, is allowed and
    // 0.26 units, about 10.2 m, is not; 29 m across is allowed and 31 m is not. The 40 m half
    // width keeps all of them inside the kerbs, and the bot breaks both limits without being
    // moved.
    for (const auto [driver, backTo, across, setBack] : {Case{Human, 9.8f, 29.0f, false},
                                                         {Human, 9.74f, 0.0f, true},
                                                         {Human, 9.98f, 31.0f, true},
                                                         {AI, 9.5f, 31.0f, false}}) {
        SCOPED_TRACE(testing::Message() << backTo << ", " << across);
        const TestKart kart = Enter({.controlType = driver});
        std::vector<float> redrops;
        kart.logic->onReDropped.Subscribe([&](float t) { redrops.push_back(t); });
        Carry(kart, 10.0f, backTo, across);

        ASSERT_EQ(!redrops.empty(), setBack);
        if (setBack) {
            const TrackSpline::Transform road = RaceTrack::Instance()->centreSpline.Interpolate(10.0f);
            EXPECT_NEAR(redrops.front(), 10.0f, 0.01f);
            EXPECT_TRUE(Near(kart.transform().position(), road.pos, 4.1f));
            EXPECT_TRUE(Near(kart.transform().forward(), road.at, 0.02f));
            EXPECT_EQ(kart.racer->CurrentLapProgression, kart.logic->SplineTime())
                << "the progress where it strayed to";
        }
        // The kart is removed so that the next case has the ring to itself.
        kart.body->gameObject().DestroyImmediate();
    }
}

/// The kart's height in each frame, read as it is posed for drawing.
struct HeightWatch : Component {
    void LateUpdate() override { heights.push_back(kart->transform().position().y); }
    Handle<VehicleBase> kart;
    std::vector<float> heights;
};

TEST_F(RaceProgress, AKartSetBackOnTheRoadIsDrawnOnItsWheelsFromTheFirstFrame) {
    Lay({.halfWidth = 40.0f});
    const TestKart kart = Enter({});
    engine.RunSeconds(0.5f);
    // Half a second lets the kart settle on its wheels, which gives the height that later frames
    // are held to.
    const float resting = kart.transform().position().y;
    bool setBack = false;
    kart.logic->onReDropped.Subscribe([&](float) { setBack = true; });
    const auto watch = GameObject::Create("Watch")->AddComponent<HeightWatch>();
    watch->kart = kart.body;

    // 31 m is just past the sideways limit, so the kart is set back within the next few frames.
    kart.transform().SetPosition(kart.transform().position() + kart.transform().right() * 31.0f);
    engine.RunSeconds(0.2f);
    ASSERT_TRUE(setBack);
    for (std::size_t frame = 0; frame < watch->heights.size(); ++frame)
        EXPECT_NEAR(watch->heights[frame], resting, 0.01f) << "frame " << frame;
}

TEST_F(RaceProgress, BackingOverTheLineEarnsNoSecondLap) {
    Lay({});
    const TestKart kart = Enter({.t = 39.5f});
    Carry(kart, -0.5f, 0.1f);
    bool setBack = false;
    kart.logic->onReDropped.Subscribe([&](float) { setBack = true; });
    // Short carries let the loop stop as soon as the set-back is reported. From 0.1 the limit is
    // reached at about -0.15, which is already behind the line. The bound of -3 ends the loop if
    // no set-back comes.
    for (float t = 0.1f; !setBack && t > -3.0f; t -= 0.02f) Carry(kart, t, t - 0.02f);
    ASSERT_TRUE(setBack);
    // Reported from behind the line, it would be nearly a lap ahead of where it was put.
    EXPECT_EQ(kart.racer->CurrentLapProgression, kart.logic->SplineTime());
    Carry(kart, 0.1f, 0.5f);
    EXPECT_EQ(kart.racer->CurrentLap, 1);
}

TEST_F(RaceProgress, FacingBackwardsIsTheWrongWayEvenOnTheGrid) {
    Lay({});
    const TestKart kart = Enter({});
    kart.racer->State = Racer::RaceState::StartingGrid;
    // The two turns add up to 85 and then 95 degrees from the road's direction, one on each side
    // of a right angle.
    kart.transform().Rotate(Quaternion::Euler(0.0f, 85.0f, 0.0f));
    engine.RunFrames(1);
    EXPECT_FALSE(kart.logic->wrongWay());
    kart.transform().Rotate(Quaternion::Euler(0.0f, 10.0f, 0.0f));
    engine.RunFrames(1);
    EXPECT_TRUE(kart.logic->wrongWay());
}

TEST_F(RaceProgress, MarkersAheadWrapAtTheLineAndGiveUpAfterALap) {
    Lay({});
    const TestKart kart = Enter({.t = 39.9f});
    // A step is a tenth of a segment of 39.3 m, so six are needed for 20 m.
    EXPECT_NEAR(kart.logic->GetAdvancedTrackMarker(39.9f, 20.0f).t, 0.5f, 0.01f);
    // Seven steps make 27.5 m and fall short of 30 m, so the marker stops at the eighth, about
    // 31.4 m on.
    EXPECT_NEAR(Distance(kart.logic->GetAdvancedRacingLineMarker(30.0f).pos, kart.logic->RacingLineMarker().pos), 31.0f,
                1.0f);
    // No point on a lap of about 1571 m is this far ahead, so the search has to end by itself and
    // still return a usable position.
    EXPECT_TRUE(kart.logic->GetAdvancedTrackMarker(5.0f, 9999.0f).pos.IsFinite());
    EXPECT_TRUE(kart.logic->GetAdvancedRacingLineMarker(9999.0f).pos.IsFinite());
}

TEST_F(RaceProgress, AnItemFiresOnceAVisit) {
    Lay({.items = ONE_ITEM});
    const auto touches = CountingItem::Replacing(*FindObjectOfType<TrackItem>())->touches;
    const TestKart kart = Enter({.controlType = Racer::ControlType::AI, .t = 10.5f});
    // The kart stands on the item for the whole two seconds, yet that is a single visit.
    engine.RunSeconds(2.0f);
    EXPECT_EQ(*touches, 1);

    // The expected counts are running totals. Half a second away still belongs to the first visit,
    // while 1.1 seconds away makes the return a new one.
    for (const auto& [secondsAway, expected] : {std::pair{0.5f, 1}, {1.1f, 2}}) {
        Carry(kart, 10.5f, 10.6f);
        engine.RunSeconds(secondsAway);
        Carry(kart, 10.6f, 10.5f);
        EXPECT_EQ(*touches, expected);
    }
}

TEST_F(RaceProgress, AnItemJustPastTheLineIsTouchedOnEveryLap) {
    Lay({.items = R"({"templateName": "Coin", "collision": "CollideWithAll", "trackSpacePosition": [0, 0, 0.1]})"});
    const auto touches = CountingItem::Replacing(*FindObjectOfType<TrackItem>())->touches;
    const TestKart kart = Enter({.controlType = Racer::ControlType::AI, .t = 38.0f});
    for (const int laps : {1, 2}) {
        // The second round jumps the kart back from 2 to 38, which a bot can do without being set
        // back as the player would be.
        Carry(kart, 38.0f, 39.9f);
        Carry(kart, -0.1f, 2.0f);
        EXPECT_EQ(*touches, laps);
    }
}

TEST_F(RaceProgress, ACollectedItemIsGoneForEveryKart) {
    Lay({.items = ONE_ITEM});
    const auto item = CountingItem::Replacing(*FindObjectOfType<TrackItem>());
    // The counter is copied now because collecting the item may remove it.
    const auto touches = item->touches;
    item->collectable = true;
    const LogCapture log;
    const TestKart bot =
        Enter({.controlType = Racer::ControlType::AI, .mode = VehicleController::Mode::Shared, .t = 10.3f});
    const TestKart player = Enter({.t = 10.4f});
    Carry(player, 10.4f, 10.9f);
    engine.RunSeconds(2.0f);
    // The bot must have driven past the item's place at 10.5, or a single touch would not show
    // that the item was gone for it too.
    EXPECT_GT(bot.logic->SplineTime(), 10.6f);
    EXPECT_EQ(*touches, 1);
    EXPECT_TRUE(log.warnings.empty());
}

}  // namespace

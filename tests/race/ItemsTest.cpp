/*
 * Fires powerups and drives karts into track items, then checks who is affected and for how long.
 * Items are placed before the race or grid is entered, and tests then call OnCollideWithVehicle
 * directly or let the physics bring kart and item together. An effect on a racer is recognised by
 * a child object named after its type. Powerup definitions are shared by the whole game, so a
 * change to one is seen by later users until it is restored.
 */
#include "engine/physics/RigidBody.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/items/BoostPad.h"
#include "race/items/Obstacle.h"
#include "race/powerups/PowerupBase.h"
#include "race/powerups/PowerupEffect.h"
#include "race/powerups/PowerupManager.h"
#include "support/RaceGame.h"
#include "support/TestEngine.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItemManager.h"

namespace {

constexpr auto PHYSICS = TrackItemInfo::CollisionType::UsePhysicsCollision;

class RaceItems : public RaceGame {
protected:
    static PowerupBase& Definition(std::string_view type) {
        // The lookup result is used unchecked, so the type must be one that the manager knows.
        return *PowerupManager::Instance()->TryGetPowerupFromType(type);
    }
    static void Fire(std::string_view type, VehicleBase& user) {
        PowerupManager::Instance()->OnVehicleUsedPowerup(user, Definition(type));
    }
    static bool Suffers(const Racer& racer, const std::string& type) {
        return static_cast<bool>(racer.RaceLogic()->transform().Find("Effect_" + type));
    }
    static std::size_t ObstaclesThatBotsFind(float from, float to) {
        // The range is in spline units, the same as the position given to Place; only items with
        // physics collision are counted.
        const auto items = RaceTrack::Instance()->GetComponent<TrackItemManager>();
        return items->GetAllItemsInRange(from, to, std::array{PHYSICS}, false).size();
    }
};

TEST_F(RaceItems, EveryKindReachesTheKartsThatItShould) {
    struct Case {
        std::string type;
        bool user, leader, others;
    };
    EnterRace();
    LogCapture log;
    // The player fires, bot 0 leads and bot 1 stands for the rest. RainCloud hits both bots, while
    // OilSlick hits nobody at once because it is left on the track.
    for (const auto& [type, user, leader, others] : {
             Case{"SpeedBoost", true, false, false},
             Case{"SpinOut", true, false, false},
             Case{"BotCollideWithObstacle", true, false, false},
             Case{"MechanicalFailure", true, false, false},
             Case{"SlowFirstPlace", false, true, false},
             Case{"RainCloud", false, true, true},
             Case{"OilSlick", false, false, false},
             Case{"Shield", true, false, false},
             Case{"Spanner", true, false, false},
             Case{"SmokeScreen", true, false, false},
             Case{"Random", true, false, false},
         }) {
        Fire(type, kart());
        // Effects of earlier rows may still be running, but the check goes by the type's own name,
        // so they do not mix.
        EXPECT_EQ(Suffers(player(), type), user) << type;
        EXPECT_EQ(Suffers(bot(0), type), leader) << type;
        EXPECT_EQ(Suffers(bot(1), type), others) << type;
        EXPECT_TRUE(Definition(type).icon) << type;
    }
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(RaceItems, AnAttackWithNobodyToHitIsHarmless) {
    setup.numberOfOpponents = 0;
    EnterRace();
    Fire("SlowFirstPlace", kart());
    Fire("RainCloud", kart());
    game.Step();
    // The player is alone and therefore in the lead, yet must not be hit by its own attack.
    EXPECT_FALSE(FindObjectOfType<PowerupEffect>());
    EXPECT_EQ(game.warnings(), 0);
}

TEST_F(RaceItems, ABoostIsCarriedFiredByTheKeyAndWaitsOutAPause) {
    Place("PickupSpeedBoost", 1.0f);
    Place("PickupOilSlick", 2.0f);
    EnterRace();
    EXPECT_TRUE(Items("PickupSpeedBoost")[0]->OnCollideWithVehicle(kart()));
    // A kart carries one item at a time, so the second pickup is refused.
    EXPECT_FALSE(Items("PickupOilSlick")[0]->OnCollideWithVehicle(kart()));
    EXPECT_TRUE(hud().actionBtn->activeInHierarchy());

    game.Press(Key::Space);
    game.Wait(0.3f);
    EXPECT_FALSE(hud().actionBtn->activeInHierarchy());
    EXPECT_GT(kart().Speed(), 1.0f);

    const float speed = kart().Speed();
    race().Pause();
    // If the pause counted, 20 s of it could use up the boost. The effect must still be there
    // afterwards and end after its own duration of running time.
    game.Wait(20.0f);
    race().Unpause();
    game.Wait(0.05f);
    EXPECT_TRUE(Suffers(player(), "SpeedBoost"));
    EXPECT_NEAR(kart().Speed(), speed, 1.0f);

    game.Wait(Definition("SpeedBoost").effectTime);
    EXPECT_FALSE(Suffers(player(), "SpeedBoost"));
}

TEST_F(RaceItems, AKeyHeldSinceBeforeThePickupLeavesTheItemCarried) {
    Place("PickupSpeedBoost", 1.0f);
    EnterRace();
    // The key goes down before there is anything to fire, and it stays down through the pickup.
    Input::Feed::SetKey(Key::Space, true);
    game.Wait(0.3f);
    EXPECT_TRUE(Items("PickupSpeedBoost")[0]->OnCollideWithVehicle(kart()));
    game.Wait(0.3f);
    EXPECT_TRUE(hud().actionBtn->activeInHierarchy()) << "only a fresh stroke fires it";

    Input::Feed::SetKey(Key::Space, false);
    // One frame must see the key released, or the next press would not count as a new stroke.
    game.Step();
    game.Press(Key::Space);
    game.Wait(0.3f);
    EXPECT_FALSE(hud().actionBtn->activeInHierarchy());
}

TEST_F(RaceItems, CoinsAndClocksCountForThePlayerWhoeverTouchesThem) {
    Place("Coin", 1.0f);
    Place("BeatTheClock", 2.0f);
    EnterRace();
    const float time = player().TotalRaceTime;
    // The bot touches the coin, yet the player's count goes up.
    Items("Coin")[0]->OnCollideWithVehicle(*bot(0).Vehicle());
    Items("BeatTheClock")[0]->OnCollideWithVehicle(kart());

    EXPECT_EQ(player().NumCoinsCollected, 1);
    // No frame runs between the two readings, so the difference is exactly the clock's 2 seconds.
    EXPECT_FLOAT_EQ(player().TotalRaceTime, time - 2.0f);
}

TEST_F(RaceItems, ABoostPadServesStragglersAndItsDurationLastsForThatRaceOnly) {
    Place("BoostPad", 1.0f);
    EnterRace();
    // Taken before the pad is used, because the pad writes its own 5 seconds into the shared
    // definition.
    const float usualTime = Definition("SpeedBoost").effectTime;
    BoostPad& pad = *Items("BoostPad")[0].As<BoostPad>();

    // At 29 behind the leader the pad stays hidden, and at 50 it serves, so its threshold lies
    // between them.
    player().DistanceBehindLeader = 29.0f;
    game.Wait(2.1f);
    EXPECT_FALSE(pad.IsVisible());

    player().DistanceBehindLeader = 50.0f;
    game.Wait(2.1f);
    // The leading bot goes first: it gets no boost and must not use up the pad for the player.
    pad.OnCollideWithVehicle(*bot(0).Vehicle());
    pad.OnCollideWithVehicle(kart());
    EXPECT_FALSE(Suffers(bot(0), "SpeedBoost"));
    EXPECT_TRUE(Suffers(player(), "SpeedBoost"));
    EXPECT_FLOAT_EQ(Definition("SpeedBoost").effectTime, 5.0f);

    EnterGrid();
    // Entering a new grid puts the shared duration back.
    EXPECT_EQ(Definition("SpeedBoost").effectTime, usualTime);
}

TEST_F(RaceItems, OilSpinsThoseWhoDriveOntoItButNotTheKartThatDropsIt) {
    EnterRace();
    const Transform& body = kart().transform();
    const Vector3 start = body.position();
    const Vector3 ahead = body.forward();
    Fire("OilSlick", kart());
    game.Wait(0.5f);
    // The kart has stood where it dropped the oil for half a second and is still spared.
    EXPECT_FALSE(Suffers(player(), "SpinOut"));

    bot(0).Vehicle()->ReDrop(start - ahead * 2.0f, ahead);
    // The player is moved clear of the slick, which ends its protection; driving back onto it
    // below makes it spin too.
    kart().ReDrop(start + ahead * 4.0f, ahead);
    game.Wait(0.1f);
    EXPECT_TRUE(Suffers(bot(0), "SpinOut"));

    kart().ReDrop(start, ahead);
    game.Wait(0.1f);
    EXPECT_TRUE(Suffers(player(), "SpinOut"));
}

TEST_F(RaceItems, ObstaclesStandStillUntilABotSendsOneFlying) {
    // The counter rises with each name, so the three stand at 1.2, 2.2 and 3.2.
    for (float t = 1.2f; const char* name : {"Cone", "Barrel", "TyreStack"}) Place(name, t++, PHYSICS);
    EnterGrid();
    const auto bodies = FindObjectsOfType<Obstacle>();
    std::vector<Vector3> places;
    for (const auto& body : bodies) places.push_back(body->transform().position());
    // The wait runs past the start of the race, so the obstacles must settle and stay put with
    // karts moving.
    game.Wait(4.5f);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_LT(Distance(bodies[i]->transform().position(), places[i]), 0.1f) << i;

    // False means that the obstacle is not taken like a pickup; the bot suffers and the cone is
    // knocked away instead.
    EXPECT_FALSE(Items("Cone")[0]->OnCollideWithVehicle(*bot(0).Vehicle()));
    EXPECT_TRUE(Suffers(bot(0), "BotCollideWithObstacle"));
    game.Wait(1.0f);
    EXPECT_GT(Distance(bodies[0]->transform().position(), places[0]), 1.0f);
}

TEST_F(RaceItems, AnObstacleTakesItsGroundAndItsRecordIntoTheNextSegment) {
    setup.numberOfOpponents = 0;
    // At 1.95 the barrel is just short of the next segment, so a push along the track carries it
    // over 2.0.
    Place("Barrel", 1.95f, PHYSICS);
    EnterGrid();
    const auto body = FindObjectOfType<Obstacle>()->GetComponent<RigidBody>();
    body->velocity = RaceTrack::Instance()->centreSpline.Interpolate(2.0f).at * 18.0f + Vector3::UP * 3.0f;
    game.Wait(8.0f);

    // Bots look obstacles up by range, so the record must leave the old segment as well as appear
    // in the new one.
    EXPECT_EQ(ObstaclesThatBotsFind(1.0f, 2.0f), 0u);
    EXPECT_EQ(ObstaclesThatBotsFind(2.0f, 3.0f), 1u);
    EXPECT_NEAR(body->transform().position().y, Items("Barrel")[0]->transform().position().y + 0.45f, 0.3f);
}

TEST_F(RaceItems, ALostObstacleLeavesNothingForBotsToHit) {
    Place("Cone", 1.5f, PHYSICS);
    EnterGrid();
    Transform& body = FindObjectOfType<Obstacle>()->transform();
    // Lifted 31 m off its place, the cone counts as lost and is removed.
    body.SetPosition(body.position() + Vector3::UP * 31.0f);
    game.Wait(0.1f);

    EXPECT_TRUE(Items("Cone").empty());
    // The item, its collider and its entry in the track's records must go together, or bots would
    // still react to a cone that is not there.
    EXPECT_FALSE(GameObject::Find("ObstacleCollider"));
    EXPECT_EQ(ObstaclesThatBotsFind(1.0f, 2.0f), 0u);
    EXPECT_EQ(game.warnings(), 0);
}

}  // namespace

/*
 * Builds karts and drivers through the factory and its catalogue adapter and inspects the finished
 * objects: wheel geometry, the components each purpose gets, the effect of upgrades, and what is
 * left when a resource is missing. Some tests change one thing in the part list from FirstKart,
 * others start from catalogue records. Captured log output shows whether a build went quietly.
 * Tests that count objects in the scene depend on earlier karts having been destroyed at once.
 */
#include "core/catalogue/GameData.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "karts/ProvingGround.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/assembly/VehicleFactory.h"
#include "karts/assembly/VehicleFactoryDataAdapter.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "karts/dynamics/VehicleEngine.h"
#include "support/Near.h"

namespace {

using Assembly = ProvingGround;
using VehicleFactoryDataAdapter::CreateKartFromData;

VehicleFactory::KartParts FirstKart() {
    return {{"vintage_chassis00"}, {"vintage_tires00_front"}, {"vintage_tires00_rear"}, {"engine00"}, "vintage"};
}

// Gives the lowest world height of any mesh vertex below the part, each taken through its own
// renderer's transform. A part without vertices yields the starting value of 1000, which fails a
// comparison with the ground instead of passing unnoticed.
float LowestPoint(const Transform& part) {
    float lowest = 1000.0f;
    for (const auto& renderer : part.gameObject().GetComponentsInChildren<MeshRenderer>()) {
        for (const Vector3 vertex : renderer->mesh->vertices)
            lowest = std::min(lowest, renderer->transform().TransformPoint(vertex).y);
    }
    return lowest;
}

TEST_F(Assembly, EveryKartStandsOnItsWheelsWithTheGeometryItWasTunedFor) {
    // A turntable: the wheels must not be measured askew.
    const auto stand = TestEngine::Build(R"({"rotation": [0, 50, 0]})");
    const LogCapture log;
    for (const auto& record : GameData::karts()) {
        SCOPED_TRACE(record->name);
        const auto kart = CreateKartFromData(&stand->transform(), *record, {.createRaceComponents = true});
        const VehicleProperties& measured = kart->GetComponent<VehicleBase>()->properties;
        EXPECT_NEAR(measured.wheelbase, 1.1f, 0.01f);
        EXPECT_NEAR(measured.rearTyreDiameter, 0.34f, 0.003f);
        // The stand is only turned about the vertical, so the ground the wheels must touch is
        // still at height 0.
        for (const auto& slot : kart->GetComponent<VehicleAnimator>()->wheelModels)
            EXPECT_NEAR(LowestPoint(*slot), 0.0f, 0.01f);
        // Destroyed at once, so that the next record's kart does not share the stand with this
        // one.
        kart->DestroyImmediate();
    }
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Assembly, EachPurposeGetsOnlyItsOwnModel) {
    const KartData& record = *GameData::karts().front();
    // The two options choose the model: race components with dynamics give the player's rigid
    // body, race components alone give the bot's model, and neither gives a kart just for show.
    const auto player = CreateKartFromData(nullptr, record, {.createRaceComponents = true, .useDynamics = true});
    EXPECT_TRUE(player->GetComponent<RigidBody>() && !player->GetComponent<VehicleDynamicsBot>());
    const auto bot = CreateKartFromData(nullptr, record, {.createRaceComponents = true});
    EXPECT_TRUE(bot->GetComponent<VehicleDynamicsBot>());
    EXPECT_FALSE(bot->GetComponent<RigidBody>() || bot->GetComponent<VehicleDynamicsPlayer>() ||
                 bot->GetComponent<VehicleEngine>());
    const auto showpiece = CreateKartFromData(nullptr, record, {});
    EXPECT_FALSE(showpiece->GetComponent<VehicleBase>() || showpiece->GetComponent<VehicleRaceLogic>());
}

TEST_F(Assembly, UpgradesReplacePowerAndResistanceAndAddGrip) {
    VehicleFactory::KartParts parts = FirstKart();
    parts.useDynamics = true;
    parts.wheelGripMultiplier = 1.0f;
    // This is a copy of the handling, taken at a grip setting of 1 as the base for the sums below.
    const PlayerHandling stock =
        *VehicleFactory::CreateKartFromParts(nullptr, parts)->GetComponent<VehicleDynamicsPlayer>();

    parts.enginePowerOverride = 33.0f;
    // Grip is added, not multiplied: a setting of 100 must lie exactly 100 above the stock force,
    // not 99, so the stock setting of 1 adds nothing. Power and resistance simply take the given
    // values.
    parts.wheelGripMultiplier = 100.0f;
    parts.chassisUpgradeValue = 7.0f;
    const auto kart = VehicleFactory::CreateKartFromParts(nullptr, parts);
    const PlayerHandling& tuned = *kart->GetComponent<VehicleDynamicsPlayer>();
    EXPECT_EQ(kart->GetComponent<VehicleEngine>()->torqueMultiplier, 33.0f);
    EXPECT_EQ(tuned.frontMaxLateralGripForce, stock.frontMaxLateralGripForce + 100.0f);
    EXPECT_EQ(tuned.rearMaxLateralGripForce, stock.rearMaxLateralGripForce + 100.0f);
    EXPECT_EQ(tuned.rollingResistanceCoefficient, 7.0f);
}

TEST_F(Assembly, OnlineTheCataloguesEndsMapToNarrowRanges) {
    const auto mapped = [](const KartData& kart, std::size_t pip) {
        Vector3 values{kart.upgrades[0].perPipOffsets[pip].setting, kart.upgrades[1].perPipOffsets[pip].setting,
                       kart.upgrades[2].perPipOffsets[pip].setting};
        // The call changes its three arguments in place, so values holds the mapped settings
        // afterwards.
        VehicleFactoryDataAdapter::GetUpgradesForMultiplayer(values.x, values.y, values.z);
        return values;
    };
    const KartData& first = *GameData::karts().front();
    // A reference, not a copy: the assignments further down change the catalogue record itself.
    KartData& last = *GameData::karts().back();
    // The first kart without upgrades marks one end of each range and the last kart fully upgraded
    // the other. The third value runs downwards, from 6 to 4.
    EXPECT_TRUE(Near(mapped(first, 0), {40.0f, 375.0f, 6.0f}));
    EXPECT_TRUE(Near(mapped(last, 3), {43.0f, 395.0f, 4.0f}));

    // Now both ends of the catalogue hold the same settings and the range has no width to divide
    // by. The result must then be the low end, even for pip 1, whose own setting was not touched.
    for (std::size_t i = 0; i < 3; ++i) last.upgrades[i].perPipOffsets[3] = first.upgrades[i].perPipOffsets[0];
    EXPECT_TRUE(Near(mapped(last, 1), {40.0f, 375.0f, 6.0f})) << "equal ends";
}

TEST_F(Assembly, OnlyTheSetUpAndTheChassisAreIndispensable) {
    using Parts = VehicleFactory::KartParts;
    struct Case {
        // Spoils one name in an otherwise complete part list.
        void (*lose)(Parts&);
        const char* path;
        // Whether a kart is still built without that part.
        bool built;
    };
    for (const auto& [lose, path, built] :
         {Case{[](Parts& parts) { parts.setupName = "lost"; }, "FactoryParts/Setups/lost", false},
          {[](Parts& parts) { parts.chassis.name = "lost"; }, "FactoryParts/Chassis/lost", false},
          {[](Parts& parts) { parts.wheelRear.name = "lost"; }, "FactoryParts/Wheels/lost", true},
          {[](Parts& parts) { parts.engine.name = "lost"; }, "FactoryParts/Engines/lost", true},
          {[](Parts& parts) { parts.engineSetupName = "lost"; }, "Vehicles/Engines/lost", true}}) {
        const LogCapture log;
        Parts parts = FirstKart();
        lose(parts);
        const auto kart = VehicleFactory::CreateKartFromParts(nullptr, parts);
        // The path is matched without its closing quote, so it need only be the beginning of the
        // name that was reported.
        EXPECT_TRUE(log.Contains(std::string("Resource not found: \"") + path));
        // Counting in the scene, rather than testing the returned handle, also catches a kart that
        // was begun and left behind. It needs the destruction below, or the next case would count
        // this kart too.
        EXPECT_EQ(FindObjectsOfType<VehicleBase>().size(), built ? 1u : 0u) << path;
        if (kart) kart->DestroyImmediate();
    }
}

TEST_F(Assembly, AWholeModelKeepsOnlyTheBodyworkOfItsClass) {
    const auto kart = VehicleFactory::CreateKart(nullptr, "OnePiece", "Junior", "sprint", "");
    ASSERT_TRUE(kart);
    // The model carries bodywork for several classes, and only the one named in the call may
    // remain.
    const auto& bodywork = kart->transform().Find("kartModel")->children();
    ASSERT_EQ(bodywork.size(), 1u);
    EXPECT_EQ(bodywork[0]->gameObject().name, "Junior");
    EXPECT_TRUE(kart->GetComponent<VehicleAnimator>()->wheelModels[VehicleDynamicsPlayer::FrontRight]);
    EXPECT_TRUE(kart->transform().Find("sprint"));

    const LogCapture log;
    EXPECT_FALSE(VehicleFactory::CreateKart(nullptr, "OnePiece", "Junior", "steam", ""));
    EXPECT_EQ(log.warnings.size(), 1u);
    // The one animator left belongs to the first kart, which is still alive.
    EXPECT_EQ(FindObjectsOfType<VehicleAnimator>().size(), 1u) << "the half-built kart is gone";
}

TEST_F(Assembly, AChassisWithoutWheelSlotsStillTurns) {
    Lay({});
    VehicleFactory::KartParts parts = FirstKart();
    parts.chassis.name = "Sledge";
    const auto kart = VehicleFactory::CreateKartFromParts(nullptr, parts);
    VehicleController::CreateInputHandler(*kart, VehicleController::Mode::Slave, 0);
    // With no wheel slots to go by, the kart must keep the heading it is given here through five
    // frames, and without a warning.
    kart->transform().SetPosition({0.0f, 0.2f, 250.0f});
    kart->transform().LookAlong(Vector3::RIGHT);

    const LogCapture log;
    engine.RunFrames(5);
    EXPECT_TRUE(Near(kart->transform().forward(), Vector3::RIGHT, 0.2f));
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Assembly, ADriverWearsItsOwnClothesAndASilhouetteIsBlack) {
    // Finds the material on the driver's head. The model must have a "Head01" somewhere below it,
    // since front() is taken without a check.
    const auto headOf = [](const Handle<GameObject>& driver) {
        return VehicleFactory::FindAllChildrenRecursive("Head01", driver->transform())
            .front()
            ->gameObject()
            .GetComponentInChildren<MeshRenderer>()
            ->material;
    };
    const DriverData* record = GameData::drivers().front().get();
    // The same driver is built from its record and by bare name. Differing head materials show
    // that the record's clothes were put on.
    const auto dressed = VehicleFactory::CreateDriverFromPrefab(record, nullptr, false);
    const auto plain = VehicleFactory::CreateDriverFromPrefab(record->driverName);
    EXPECT_NE(headOf(dressed), headOf(plain));
    EXPECT_TRUE(headOf(dressed)->baseMap);
    EXPECT_EQ(headOf(VehicleFactory::CreateDriverFromPrefab(record, nullptr, true))->baseColor, Color::BLACK);
    EXPECT_FALSE(VehicleFactory::CreateDriverFromPrefab("nobody"));
}

}  // namespace

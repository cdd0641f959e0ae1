/*
 * Translates a catalogue kart into the part names and numbers that VehicleFactory builds from,
 * then paints the result. PartsOf derives asset names from the kart's generation and mesh numbers,
 * and the factory assembles them. For online play the parts first pass through CreateOnlineKart,
 * which narrows the upgrades and lends every kart the tuning of one shared set-up. Paint and
 * number plate come last, since they work through the animator of the finished kart.
 */
#include "karts/assembly/VehicleFactoryDataAdapter.h"

#include "core/catalogue/GameData.h"
#include "core/catalogue/cosmetics/CosmeticData.h"
#include "core/catalogue/karts/KartData.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/assembly/VehicleFactory.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "karts/paint/NumberPlateGenerator.h"
#include "karts/paint/VehiclePaintShop.h"

namespace VehicleFactoryDataAdapter {
namespace {

// Names two assets: the factory set-up whose tuning is copied, and the engine set-up that is
// fitted.
const std::string ONLINE_SETUP = "sprint";

/// What an upgrade is worth online: `first` on the catalogue's first kart, and `first + span` on its last.
struct OnlineRange {
    float first, span;
};
constexpr OnlineRange ONLINE_ENGINE{40.0f, 3.0f};
constexpr OnlineRange ONLINE_GRIP{375.0f, 20.0f};
// The span is negative because this setting is a rolling resistance: the best kart gets 6 - 2 = 4,
// and so rolls more easily.
constexpr OnlineRange ONLINE_CHASSIS{6.0f, -2.0f};

// Places a setting linearly between the first kart's lowest pip and the last kart's best. If those
// are 30 and 50, an engine setting of 40 lies halfway and gives 40 + 3 * 10 / 20 = 41.5. Nothing
// is clamped, so a setting outside the two ends lands outside the range.
float MapOnline(float setting, std::size_t upgrade, OnlineRange range) {
    constexpr std::size_t BEST_PIP = 3;
    const auto& generations = GameData::kartGenerations();
    const float lowest = generations.front().items.front()->upgrades[upgrade].perPipOffsets.front().setting;
    // The last kart needs at least four pips for this upgrade, as `at` throws otherwise. The
    // generations and their items must not be empty either.
    const float highest = generations.back().items.back()->upgrades[upgrade].perPipOffsets.at(BEST_PIP).setting;
    // If both ends are equal there is nothing to scale by, and `first` is used instead of dividing
    // by zero.
    return range.first + (highest == lowest ? 0.0f : range.span * (setting - lowest) / (highest - lowest));
}

VehicleFactory::Part PartOf(const Upgrade& upgrade, std::string name) {
    return {std::move(name), upgrade.Position(), upgrade.Rotation(), upgrade.Scale()};
}

// Asset names are put together here: a Sprint kart with chassis mesh 3 asks for
// "sprint_chassis03". Engines carry no generation, as in "engine03". The generation's value
// indexes allGenerations, so the two must keep the same order. The lower-case generation also
// names the set-up, which is left empty for a showroom kart.
VehicleFactory::KartParts PartsOf(const KartData& kart, const Options& options) {
    const std::string generation = Text::ToLower(VehicleFactory::allGenerations[static_cast<int>(kart.generation)]);
    const Upgrade& engine = kart.upgrades[KartData::ENGINE];
    const Upgrade& tires = kart.upgrades[KartData::TIRES];
    const Upgrade& chassis = kart.upgrades[KartData::CHASSIS];
    return {.chassis = PartOf(chassis, fmt::format("{}_chassis{:02}", generation, chassis.meshId)),
            .wheelFront = PartOf(tires, fmt::format("{}_tires{:02}_front", generation, tires.meshId)),
            .wheelRear = PartOf(tires, fmt::format("{}_tires{:02}_rear", generation, tires.meshId)),
            .engine = PartOf(engine, fmt::format("engine{:02}", engine.meshId)),
            .setupName = options.createRaceComponents ? generation : "",
            .useDynamics = options.useDynamics,
            .enginePowerOverride = engine.Setting(),
            .wheelGripMultiplier = tires.Setting(),
            .chassisUpgradeValue = chassis.Setting()};
}

// Takes the parts by value, so the changes stay local. Should the shared set-up be missing, the
// kart is still built, with its own set-up's tuning and the narrowed upgrades.
Handle<GameObject> CreateOnlineKart(Transform* parent, VehicleFactory::KartParts parts) {
    GetUpgradesForMultiplayer(parts.enginePowerOverride, parts.wheelGripMultiplier, parts.chassisUpgradeValue);
    parts.engineSetupName = ONLINE_SETUP;
    const Handle<GameObject> donor =
        VehicleFactory::TryInstantiateFromResource(VehicleFactory::factorySetupsFolder + ONLINE_SETUP);
    if (donor) {
        parts.overrideDynamics = donor->GetComponent<VehicleDynamicsPlayer>();
        parts.overrideSimple = donor->GetComponent<VehicleDynamicsBot>();
    }
    const Handle<GameObject> kart = VehicleFactory::CreateKartFromParts(parent, parts);
    // The overrides refer to components of the donor, so it has to live until the factory has
    // copied from them. It goes even when no kart came of it.
    if (donor) donor->DestroyImmediate();
    return kart;
}

void Paint(VehicleAnimator& vehicle, const KartData& kart, const Options& options) {
    // The silhouette is for showroom karts; one with race components is painted in its normal
    // colours.
    if (options.blackout && !options.createRaceComponents) {
        using VehiclePaintShop::BLACKOUT;
        VehiclePaintShop::ApplyTexturesToKart(vehicle, BLACKOUT, BLACKOUT, BLACKOUT, BLACKOUT, BLACKOUT, nullptr);
        return;
    }
    const auto tyreMaterial = VehiclePaintShop::TryLoadMaterialFromResource(
        options.freshTyres ? "PaintShop/Wheels/blueprint" : "PaintShop/Wheels/standard");
    if (!tyreMaterial) Log::Warning("{} tyre material not found!", options.freshTyres ? "Blueprint" : "standard");
    const auto colour = kart.SelectedChassisColor();
    // A kart with no colour selected falls back to "chassis00", and one without decals passes an
    // empty name. Front and rear tyres share a texture.
    const auto decals = kart.SelectedKartDecals();
    const std::string tyres = fmt::format("tires{:02}", kart.upgrades[KartData::TIRES].textureId);
    VehiclePaintShop::ApplyTexturesToKart(
        vehicle, fmt::format("chassis{:02}", colour ? colour->paintShopTextureIndex : 0),
        decals ? fmt::format("bodykit{:02}", decals->paintShopTextureIndex) : "", tyres, tyres,
        fmt::format("engine{:02}", kart.upgrades[KartData::ENGINE].textureId), tyreMaterial);
}

void FitNumberPlate(VehicleAnimator& vehicle, const KartData& kart, int raceNumber) {
    // Classes above WorldChampionship share its font.
    const int font = static_cast<int>(std::min(kart.kartClass, KartClassType::WorldChampionship));
    VehiclePaintShop::ApplyMaterialToPart(vehicle, NumberPlateGenerator::GenerateNumberPlateMaterial(raceNumber, font),
                                          VehiclePaintShop::PartType::NumberPlate, {});
}

}  // namespace

Handle<GameObject> CreateKartFromData(Transform* parent, const KartData& kart, const Options& options) {
    const VehicleFactory::KartParts parts = PartsOf(kart, options);
    const Handle<GameObject> object = options.useMultiplayerSettings
                                          ? CreateOnlineKart(parent, parts)
                                          : VehicleFactory::CreateKartFromParts(parent, parts);
    if (!object) return {};
    // Can be dereferenced unchecked, because CreateKartFromParts adds an animator to each kart
    // that it returns.
    VehicleAnimator& animator = *object->GetComponent<VehicleAnimator>();
    Paint(animator, kart, options);
    if (!options.blackout) FitNumberPlate(animator, kart, options.raceNumber);
    return object;
}

// Changes the three values in place and must be applied once: a second call would take the
// narrowed numbers for catalogue settings and map them again.
void GetUpgradesForMultiplayer(float& engine, float& grip, float& chassis) {
    engine = MapOnline(engine, KartData::ENGINE, ONLINE_ENGINE);
    grip = MapOnline(grip, KartData::TIRES, ONLINE_GRIP);
    chassis = MapOnline(chassis, KartData::CHASSIS, ONLINE_CHASSIS);
}

}  // namespace VehicleFactoryDataAdapter

/*
 * Turns one racer at a time into a kart on the starting grid. Each kart is built, given its race
 * logic, equipped for a local player, a remote player or a bot, and then put on its slot and
 * handed to the track. A count of the bots seated so far sets each bot's difficulty, driving seed
 * and sound priority, so the order of the calls matters. Opponents get simpler sound and smaller
 * textures, while the local kart gets cameras, effects and boosters.
 */
#include "race/GridSetup.h"

#include <algorithm>

#include "core/ShadowSettings.h"
#include "core/catalogue/Booster.h"
#include "core/catalogue/drivers/DriverData.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "core/util/GameObjectExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Texture.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/assembly/VehicleFactory.h"
#include "karts/assembly/VehicleFactoryDataAdapter.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/DraftingEffect.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "karts/dynamics/VehicleEngine.h"
#include "karts/effects/PlayerVehicleEffects.h"
#include "karts/sound/EngineSoundSystem.h"
#include "race/RaceManager.h"
#include "race/cameras/ChaseCam.h"
#include "race/cameras/RearViewCamera.h"
#include "track/RaceTrack.h"
#include "track/environment/WeatherEffect.h"

using GameObjectExtensions::EnsureComponent;

namespace {

// Where a kart stands, in metres from the mark of its slot.
constexpr float SLOT_SETBACK = 1.1f;
constexpr float RIDE_HEIGHT = 0.205f;

/// Keeps the driving styles of one round's bots apart from those of the next.
constexpr int BOT_SEEDS_PER_ROUND = 30;
/// Percent; the spread never takes a bot below it.
constexpr float LOWEST_DIFFICULTY = 1.0f;
/// The maker whose helmets come with a mirror.
constexpr std::string_view MIRRORED_HELMET = "quisk";
/// Pixels across. Liveries are drawn for the showroom, and an opponent never comes near enough to show so many.
constexpr int LARGE_TEXTURE = 512;

struct EngineMix {
    float doppler, volume;
    int priority;
};
constexpr EngineMix OWN_ENGINE{0.0f, 0.55f, 20};
constexpr EngineMix BOT_ENGINE{0.8f, 0.4f, 150};
constexpr EngineMix REMOTE_ENGINE{1.0f, 0.35f, 150};

void MixEngine(EngineSoundSystem& sound, EngineMix mix) {
    sound.doppler = mix.doppler;
    sound.engineVolume = mix.volume;
    sound.priority = mix.priority;
}

void HalveLiveries(GameObject& kart) {
    for (const Handle<Renderer>& renderer : kart.GetComponentsInChildren<Renderer>(true)) {
        // A renderer without a material or base map is passed over, and so is a map narrower than
        // the limit; one 1024 pixels wide is swapped for its half-size version.
        const std::shared_ptr<const Texture> livery = renderer->material ? renderer->material->baseMap : nullptr;
        if (livery && livery->width() >= LARGE_TEXTURE) renderer->OwnMaterial().baseMap = livery->AtHalfSize();
    }
}

/// Other people's karts sound simpler and are cheaper to draw.
void MakeOpponent(GameObject& kart, EngineMix mix, int botIndex) {
    if (const auto sound = kart.GetComponentInChildren<EngineSoundSystem>()) {
        sound->SwitchToLowQualitySim();
        // The mix came by value, so the shared preset stays as it is. Bots 0, 1 and 2 get 150, 151
        // and 152.
        mix.priority += botIndex;
        MixEngine(*sound, mix);
    }
    ShadowSettings::SetShadows(kart, /*castShadows=*/true, /*receiveShadows=*/false);
    HalveLiveries(kart);
}

// Adds the booster's increases to whatever the kart already has, so several boosters add up.
void ApplyBooster(const Booster& booster, GameObject& kart) {
    const auto engine = kart.GetComponentInChildren<VehicleEngine>();
    const auto dynamics = kart.GetComponentInChildren<VehicleDynamicsPlayer>();
    // A kart that lacks either part gets nothing, rather than half of a booster.
    if (!engine || !dynamics) return;

    if (booster.engineHPIncrease > 0.0f) {
        engine->torqueMultiplier += booster.engineHPIncrease;
        if (booster.type == Booster::Type::VarnothOil) engine->CreateParticleEmitter("ExhaustBlueprint");
    }
    if (booster.tyreGripIncrease > 0.0f) {
        dynamics->frontMaxLateralGripForce += booster.tyreGripIncrease;
        dynamics->rearMaxLateralGripForce += booster.tyreGripIncrease;
    }
    // Grip along the direction of travel is raised at the rear only, unlike the sideways grip
    // above.
    if (booster.tyreGripIncreaseLong > 0.0f) dynamics->rearMaxLongitudinalGripForce += booster.tyreGripIncreaseLong;
}

void PlaceOnGrid(Racer& racer, int racePosition) {
    racer.racePosition = racePosition;
    racer.State = Racer::RaceState::StartingGrid;

    // Dereferenced without a test, because BuildKart has already turned the racer away when there
    // is no track.
    RaceTrack& track = *RaceTrack::Instance();
    const TrackSpline::Transform slot = track.GetStartingGridPosition(racePosition);
    slot.SnapSceneTransform(racer.RaceLogic()->transform(), SLOT_SETBACK, RIDE_HEIGHT);
    racer.RaceLogic()->warmUpTime = slot.t;
    track.AddVehicle(racer.RaceLogic());
}

}  // namespace

// The spread is shared out over everybody but one racer, and the floor of 1 keeps a lone racer
// from dividing by zero. A spread of 20 among 6 racers gives a step of 4, so five bots start 0, 4,
// 8, 12 and 16 below the round's difficulty. The round is kept by reference and must outlive this
// object.
GridSetup::GridSetup(const Round& round, int numRacers, bool multiplayer)
    : round(round),
      multiplayer(multiplayer),
      difficultyDecreasePerBot(round.opponentDifficultySpread / static_cast<float>(std::max(numRacers - 1, 1))) {}

bool GridSetup::SetupRacer(Racer& racer, int racePosition) {
    const Handle<GameObject> kart = BuildKart(racer);
    if (!kart) return false;

    // Must come before the branches and PlaceOnGrid, which reach the kart through the racer's race
    // logic.
    racer.SetRaceLogic(EnsureComponent<VehicleRaceLogic>(*kart));
    if (racer.IsLocalHuman()) {
        // The dereference holds because BuildKart returns no kart without a VehicleBase.
        SetupLocalHumanRacer(racer, *kart->GetComponentInChildren<VehicleBase>());
    } else if (racer.IsRemote()) {
        SetupRemoteRacer(racer, *kart);
    } else {
        SetupBotRacer(*kart);
    }
    PlaceOnGrid(racer, racePosition);
    return true;
}

// All or nothing: the handle is empty when the track, the driver data, the kart data or any built
// part is missing.
Handle<GameObject> GridSetup::BuildKart(const Racer& racer) const {
    const Handle<RaceTrack> track = RaceTrack::Instance();
    if (!track || !racer.DriverData || !racer.KartData) return {};

    // Fresh tyres are asked for here because they are an option of the build; the other booster
    // effects are applied to the finished kart.
    const Handle<GameObject> kart = VehicleFactoryDataAdapter::CreateKartFromData(
        &track->transform(), *racer.KartData,
        {
            .createRaceComponents = true,
            .useDynamics = racer.IsLocalHuman(),
            .freshTyres = racer.IsLocalHuman() && IsNewTiresBoosterActive(),
            .raceNumber = racer.DriverData->raceNumber,
            .useMultiplayerSettings = multiplayer,
        });
    if (!kart) return {};
    kart->name = "Racer_" + racer.Name;

    const Handle<GameObject> driver = VehicleFactory::CreateDriverFromPrefab(racer.DriverData.get(), nullptr, false);
    if (driver) VehicleFactory::AttachDriverToVehicle(*driver, *kart);
    if (!driver || !kart->GetComponentInChildren<VehicleBase>()) {
        // Half a kart would stand in everybody's way, and its race logic would invent a racer of its own.
        kart->DestroyImmediate();
        return {};
    }
    // Comes after the driver is attached, so that what was added beneath the kart takes its layer
    // too.
    kart->SetLayerRecursively(kart->layer);
    return kart;
}

void GridSetup::SetupLocalHumanRacer(const Racer& racer, VehicleBase& vehicle) const {
    GameObject& kart = racer.RaceLogic()->gameObject();
    // A HumanSender drives as master under its network ID and may draft; any other local player
    // gets the Local mode and the ID 0.
    if (racer.controlType == Racer::ControlType::HumanSender) {
        VehicleController::CreateInputHandler(kart, VehicleController::Mode::Master, racer.NetworkID);
        vehicle.EnableDrafting = true;
    } else {
        VehicleController::CreateInputHandler(kart, VehicleController::Mode::Local, 0);
    }
    SetupCameras(racer, vehicle);
    if (const auto sound = kart.GetComponentInChildren<EngineSoundSystem>()) MixEngine(*sound, OWN_ENGINE);
    EnsureComponent<PlayerVehicleEffects>(kart);
    for (const auto& booster : ActiveBoosters()) ApplyBooster(*booster, kart);
}

void GridSetup::SetupCameras(const Racer& racer, VehicleBase& vehicle) const {
    const Handle<ChaseCam> chaseCam = ChaseCam::CreateFromResource(&vehicle);
    if (!round.weatherEffect.empty() && round.weatherEffect != WeatherEffect::None) {
        Log::Info("Creating weather effect {}", round.weatherEffect);
        // The effect hangs on the chase camera, so without that camera none is made.
        if (chaseCam) WeatherEffect::CreateWeatherEffect(round.weatherEffect, chaseCam->transform(), racer.RaceLogic());
    }
    const auto helmet = racer.DriverData->SelectedHelmet();
    // Matches any part of the displayed name in either case, so renaming a helmet can add or
    // remove the mirror.
    if (helmet && Text::ContainsIgnoringCase(helmet->displayName, MIRRORED_HELMET)) {
        RearViewCamera::CreateFromResource(racer.RaceLogic()->transform());
    }
}

void GridSetup::SetupBotRacer(GameObject& kart) {
    const auto controller = VehicleController::CreateInputHandler(kart, VehicleController::Mode::Shared, 0);
    // The fourth bot of the round with index 2 gets 3 + 2 * 30 = 63. Rounds share no seed as long
    // as a grid holds at most 30 bots.
    controller->RandomiseBehaviour(botIndex + round.roundIndex() * BOT_SEEDS_PER_ROUND);

    if (const auto dynamics = kart.GetComponentInChildren<VehicleDynamicsBot>()) {
        // From a difficulty of 50 with a step of 4, the bots get 50, 46, 42 and so on. From 5 they
        // get 5, 1 and then 1 again, where the floor replaces -3.
        const float difficulty = round.opponentDifficulty - static_cast<float>(botIndex) * difficultyDecreasePerBot;
        dynamics->driveForce =
            RaceManager::GetDriveForceFromAIDifficulty(std::max(difficulty, LOWEST_DIFFICULTY), dynamics->driveForce);
        if (dynamics->effectsEnabled) EnsureComponent<PlayerVehicleEffects>(kart);
    }
    MakeOpponent(kart, BOT_ENGINE, botIndex);
    // Raised last, because everything above needs this bot's own index. It counts even a kart that
    // has no bot dynamics.
    ++botIndex;
}

void GridSetup::SetupRemoteRacer(const Racer& racer, GameObject& kart) const {
    VehicleController::CreateInputHandler(kart, VehicleController::Mode::Slave, racer.NetworkID);
    // The index is only the number of bots seated so far. Remote karts do not raise it, so without
    // bots they all keep the preset's priority.
    MakeOpponent(kart, REMOTE_ENGINE, botIndex);
    EnsureComponent<DraftingEffect>(kart);
}

bool GridSetup::IsNewTiresBoosterActive() const {
    return std::ranges::any_of(ActiveBoosters(),
                               [](const auto& booster) { return booster->type == Booster::Type::newTires; });
}

std::vector<std::shared_ptr<Booster>> GridSetup::ActiveBoosters() const {
    const PlayerSettings* profile = PlayerSettings::Local();
    // An empty list spares the callers a test for online races or a missing profile.
    if (multiplayer || !profile) return {};
    return profile->boosters;
}

// The director's set-up: the scene, the list of racers, and their karts.

#include <algorithm>

#include "core/QualityManager.h"
#include "core/catalogue/GameData.h"
#include "core/profile/PlayerInfo.h"
#include "core/rounds/Round.h"
#include "core/util/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/scene/loading/Template.h"
#include "karts/effects/SkidMarkSystem.h"
#include "race/GridSetup.h"
#include "race/RaceController.h"
#include "race/RaceManager.h"
#include "track/RaceTrack.h"
#include "track/TrackSign.h"
#include "track/environment/Environment.h"
#include "track/items/TrackItemManager.h"
#include "track/meshes/TrackEdgeSkirt.h"
#include "ui/hud/UIRacingHUD.h"

namespace {

/// The share of a kart's drive force that the easiest bot has; difficulty adds the rest.
constexpr float EASIEST_DRIVE_SHARE = 0.6f;
/// Percent: the difficulty at which a bot has the whole of it.
constexpr float FULL_DRIVE_DIFFICULTY = 100.0f;

std::shared_ptr<Racer> MakeRacer(std::string name, Racer::ControlType control, std::shared_ptr<KartData> kart,
                                 std::shared_ptr<DriverData> driver) {
    auto racer = std::make_shared<Racer>();
    racer->Name = std::move(name);
    racer->controlType = control;
    racer->KartData = std::move(kart);
    racer->DriverData = std::move(driver);
    return racer;
}

std::shared_ptr<KartData> InColoursOf(const DriverData& driver, const KartData& kart) {
    // Works on a clone because all bots are handed the same `aiKart`, which can also be the
    // player's own kart. Colouring it directly would repaint them all.
    const std::shared_ptr<KartData> copy = kart.Clone();
    const auto apply = [&](CosmeticData::CosmeticType type, const std::string& name) {
        // A name that the catalogue does not know leaves that part of the kart as it was cloned.
        if (const auto cosmetic = GameData::FindCosmetic(type, name)) copy->ApplyCosmetic(*cosmetic);
    };
    apply(CosmeticData::CosmeticType::ChassisColor, driver.aiChassisColorName);
    apply(CosmeticData::CosmeticType::KartDecals, driver.aiKartDecalsName);
    return copy;
}

/// The same participant, without anything that an earlier race left on it.
std::shared_ptr<Racer> Entrant(const Racer& racer) {
    // Starts from a new Racer and copies over only what identifies the participant, so laps,
    // times, state and position fall back to their defaults. A new field that must outlast a race
    // has to be copied here too.
    auto entrant = MakeRacer(racer.Name, racer.controlType, racer.KartData, racer.DriverData);
    entrant->NetworkID = racer.NetworkID;
    entrant->Playerinfo = racer.Playerinfo;
    return entrant;
}

void PrepareTrack(GameObject& trackObject, const std::shared_ptr<Round>& round) {
    RaceTrack& track = *trackObject.GetComponent<RaceTrack>();
    if (round->trackModelInfo) track.OverrideModelInfo = round->trackModelInfo;

    TrackItemManager& items = *trackObject.GetComponent<TrackItemManager>();
    items.Round = round;
    items.trackItems.EnvironmentName = round->environment->assetName;

    // The track is turned before its length is read for the items, and both happen before
    // SetupRaceScene runs the mesh builders, which thus work on the final direction.
    if (round->reverseTrackDirection) {
        track.ReverseTrack();
        items.ReverseTrack(track.centreSpline.MaxT());
    }
    GameObjectExtensions::EnsureComponent<TrackEdgeSkirt>(trackObject);
}

}  // namespace

void RaceManager::SetupRaceScene(const std::shared_ptr<Round>& round, Handle<GameObject> trackObject) {
    if (!round) return;
    // Checked before anything is created, so a round that is refused leaves the scene as it was. A
    // track object passed in makes up for a round without a track of its own.
    if (!round->environment || (!trackObject && !round->track)) {
        throw std::runtime_error("round \"" + round->name + "\" needs a track and an environment");
    }
    // Looks for an existing system first, so that repeated set-ups share one.
    if (QualityManager::IsSkidMarksEnabled() && !FindObjectOfType<SkidMarkSystem>()) {
        GameObject::Create("SkidMarkSystem")->AddComponent<SkidMarkSystem>();
    }
    if (!trackObject) trackObject = round->track->Instantiate();

    // Has to come before the builders below, since it sets the model, the round and the direction
    // of the track.
    PrepareTrack(*trackObject, round);
    for (const auto& builder : trackObject->GetComponentsInChildren<ITrackEditorUpdatable>()) {
        builder->OnGenerateMesh(round->environment.get());
    }
    round->environment->OnGenerateMesh();
    round->renderOptions.Apply();
    for (const auto& sign : trackObject->GetComponentsInChildren<TrackSign>())
        sign->SetSignOverride(round->signOverride);
}

void RaceManager::SetupPlayers(int numVehicles, int playerStartIndex, const std::shared_ptr<KartData>& playerKart,
                               const std::shared_ptr<DriverData>& playerDriver, const std::shared_ptr<KartData>& aiKart,
                               const std::vector<std::shared_ptr<DriverData>>& aiDrivers) {
    if (!playerKart || !aiKart || !playerDriver || std::ranges::count(aiDrivers, nullptr) > 0) return;

    IsMultiplayer = false;
    Racers.clear();
    // `numVehicles` includes the player. Without drivers there are no bots and the player races
    // alone, which also keeps the modulo below from dividing by zero.
    const int numBots = aiDrivers.empty() ? 0 : std::max(numVehicles - 1, 0);
    for (int bot = 0; bot < numBots; ++bot) {
        // Drivers are reused in turn when there are more bots than drivers: 5 bots with 3 drivers
        // take 0, 1, 2, 0, 1.
        const auto& driver = aiDrivers[bot % aiDrivers.size()];
        Racers.push_back(MakeRacer("bot", Racer::ControlType::AI, InColoursOf(*driver, *aiKart), driver));
    }
    // The bots are already in the list, so the index is the number of bots ahead of the player.
    // Among 3 bots, 0 is the front, 3 the back, and 7 is clamped to 3.
    Racers.insert(Racers.begin() + Math::Clamp(playerStartIndex, 0, numBots),
                  MakeRacer("player", Racer::ControlType::Human, playerKart, playerDriver));
}

void RaceManager::SetupPlayersForRound(const Round& round, const std::shared_ptr<KartData>& kart,
                                       const std::shared_ptr<DriverData>& driver) {
    // The player counts as one vehicle. With 7 opponents and a device limit of 6, the field is the
    // player and 5 bots; a starting position of 8 becomes index 7, which SetupPlayers clamps to
    // the last place.
    const int vehicles = std::min(round.numberOfOpponents + 1, QualityManager::GetMaxVehicles());
    SetupPlayers(vehicles, round.playerStartingPosition - 1, kart, driver, kart, DriversData::allAIDrivers);
}

void RaceManager::SetupPlayersMultiplayer(const std::vector<std::shared_ptr<PlayerInfo>>& players) {
    IsMultiplayer = true;
    Racers.clear();
    for (const auto& player : players) {
        if (!player) continue;
        // The local player's kart sends its state, and the others are driven from what arrives.
        const auto control = player->IsLocal ? Racer::ControlType::HumanSender : Racer::ControlType::Remote;
        const auto racer = MakeRacer(player->name, control, player->RemoteKart(), player->RemoteDriver());
        racer->NetworkID = player->NetworkID;
        racer->Playerinfo = player;
        if (racer->KartData && racer->DriverData) Racers.push_back(racer);
    }
    // Makes the grid order depend on the ids and not on how the players were listed, because
    // CreateVehicles gives out places in list order. Equal ids keep their listed order.
    std::ranges::stable_sort(Racers, {}, &Racer::NetworkID);
}

// The fallback when nobody has set up a field. With no driver in the catalogue or no legal kart
// the list stays empty, and CreateVehicles then builds no karts.
void RaceManager::SetupDefaultPlayers() {
    const auto kart = currentRoundInfo->GetBestLegalKart();
    if (GameData::drivers().empty()) return;
    SetupPlayersForRound(*currentRoundInfo, kart, GameData::drivers().front());
}

void RaceManager::CreateVehicles() {
    LocalPlayer = nullptr;
    if (!currentRoundInfo) return;
    if (Racers.empty()) SetupDefaultPlayers();

    // Made after the fallback above, because it needs the final number of racers. The race
    // controller must exist by now, as it decides which kind of kart is built.
    GridSetup grid(*currentRoundInfo, static_cast<int>(Racers.size()), RaceController->BuildsOnlineKarts());
    // Taken by reference, so that a replaced entrant also replaces the old racer in the list.
    for (int position = 1; auto& racer : Racers) {
        // After a refused set-up, the list is still that of the previous race.
        if (racer->State != Racer::RaceState::Lobby) racer = Entrant(*racer);
        // The place is used up even if the kart cannot be built: when the second racer fails, the
        // third still stands on place 3.
        if (grid.SetupRacer(*racer, position++) && racer->IsLocalHuman()) LocalPlayer = racer;
    }
    // Only now, so that what this race shares with the last one is not read from disk again.
    Assets::ReleaseUnused();

    // The local player and all karts are settled by now, so the HUD and then the listeners of the
    // event can read them.
    if (const auto hud = UIRacingHUD::Instance()) hud->OnVehiclesCreated();
    OnRaceSetupCompleted.Raise();
}

float RaceManager::GetDriveForceFromAIDifficulty(float opponentDifficulty, float baseDriveForce) {
    // Runs from 0.6 of the base force at 0 percent to all of it at 100; 50 percent of difficulty
    // on a base of 1000 gives 800. It is not clamped, so 150 percent gives 1200, more than the
    // base.
    return Math::LerpUnclamped(EASIEST_DRIVE_SHARE, 1.0f, opponentDifficulty / FULL_DRIVE_DIFFICULTY) * baseDriveForce;
}

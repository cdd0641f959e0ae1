/*
 * Fills the podium scene from a static record. SetupInfo has to write that record before the scene
 * is created, because OnCreate reads it to spawn the drivers, to dress the ground, light and back
 * wall, and to tell the camera which intro to use. Start then shows the player markers and plays
 * the sound for the player's ranking. The congratulations come last, when the camera reports that
 * its intro has finished.
 */
#include "menus/podium/TrophySceneManager.h"

#include <algorithm>

#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/math/GlobalRandom.h"
#include "engine/render/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "menus/podium/TrophyCamera.h"
#include "online/lobby/UIMultiplayerLobbyDriver.h"
#include "online/lobby/UIMultiplayerLobbyScene.h"
#include "race/Racer.h"
#include "track/environment/Environment.h"
#include "ui/UImanager.h"
#include "ui/screens/UITrophyScreen.h"

namespace {

/// How a place takes its result. A name given twice is drawn twice as often.
struct Celebration {
    float shortestRest, longestRest;  ///< seconds between emotes
    std::vector<std::string> emotes;
};

// The order is first, second, third, then everyone else, as ForRanking expects. In the first entry
// "cheer" fills four of the seven slots, so the winner cheers in about four emotes of seven.
const std::array<Celebration, 4> CELEBRATIONS{{
    {0.0f, 0.5f, {"cheer", "cheer", "cheer", "plimbo centre", "wave centre allround", "cheer", "dance"}},
    {2.0f, 3.5f, {"orvane right", "wave left", "cheer", "cheer", "dance", "wave centre allround"}},
    {2.5f, 6.0f, {"vrosk", "wave right", "cheer", "cheer", "dance", "agressive stance"}},
    {1.0f,
     7.0f,
     {"vrosk", "dance", "dance", "dance", "shaking head", "looking around at competition", "wave left", "wave left",
      "wave right", "wave centre allround", "agressive stance"}},
}};

constexpr int THIRD_PLACE = 3;
/// Seconds. Those beside the podium start at different times, so as not to move as one.
constexpr float EARLIEST_FIRST_EMOTE = 0.1f, LATEST_FIRST_EMOTE = 1.5f;

Handle<TrophySceneManager> instance;

/// For a table by ranking, whose last entry stands for all the rest.
template <class T, std::size_t SIZE>
const T& ForRanking(const std::array<T, SIZE>& table, int ranking) {
    // Ranking 2 gives min(2, 4) - 1 = 1, and ranking 9 gives 4 - 1 = 3, the last entry. Ranking 0
    // must not get here, as the unsigned subtraction would wrap round to a huge index.
    return table[std::min(static_cast<std::size_t>(ranking), SIZE) - 1];
}

void SpawnDriver(const DriverData& driver, Transform& pos, int ranking) {
    const Handle<GameObject> model = UIMultiplayerLobbyScene::SpawnDriver(driver, pos);
    if (!model) return;

    const Celebration& celebration = ForRanking(CELEBRATIONS, ranking);
    const auto performer = model->GetComponent<UIMultiplayerLobbyDriver>();
    performer->playRandomEmotes = true;
    performer->emoteOnSpawn = ranking != THIRD_PLACE;
    performer->emoteRepeatMin = celebration.shortestRest;
    performer->emoteRepeatMax = celebration.longestRest;
    performer->emoteNames = celebration.emotes;
    if (ranking > THIRD_PLACE)
        performer->timeUntilFirstEmote = GlobalRandom::Range(EARLIEST_FIRST_EMOTE, LATEST_FIRST_EMOTE);
}

}  // namespace

const Handle<TrophySceneManager>& TrophySceneManager::Instance() {
    return instance;
}

void TrophySceneManager::SetupInfo(const Round& round, int playerRanking, RacerList racers, bool isMultiplayer) {
    // SpawnDrivers takes the index in this list as the ranking, so the race order has to be
    // settled here. Racers who compare as equal keep the order in which they came.
    std::ranges::stable_sort(racers, Racer::RacePositionComparison);
    // This replaces the whole record, so it has to come before the fields that are set one by one
    // below.
    TrophyInfo = round.trophyInfo.Clone();
    TrophyInfo.IsMultiplayer = isMultiplayer;
    TrophyInfo.Environment = round.environment;
    TrophyInfo.RenderOptions = round.renderOptions.Clone();
    TrophyInfo.PlayerRanking = playerRanking;
    TrophyInfo.RacerData = std::move(racers);
}

void TrophySceneManager::Declare(Fields& fields) {
    fields.Require("driverPositions", driverPositions);
    fields.Require("trophyCamera", trophyCamera);
    fields.Require("ground", ground);
    fields.Require("backWall", backWall);
    fields.Add("sunBearing", sunBearing);
    fields.Add("soundIdForRanking", soundIdForRanking);
}

void TrophySceneManager::OnCreate() {
    instance = this;
    if (const auto ui = UImanager::Instance()) ui->trophyScreen->Open();
    // The camera reads this flag in its own Start to choose the clip, so it is set while the scene
    // is still being created.
    trophyCamera->SetMultiplayer(TrophyInfo.IsMultiplayer);
    trophyCamera->manager = this;
    SpawnDrivers();
    DressScene();
}

void TrophySceneManager::SpawnDrivers() const {
    const RacerList& racers = TrophyInfo.RacerData;
    // Index 0 is ranking 1. With eight racers and four places the loop stops after four, and a
    // racer without driver data leaves a gap instead of moving the others up a step.
    for (std::size_t i = 0; i < std::min(racers.size(), driverPositions.size()); ++i) {
        if (racers[i]->DriverData) SpawnDriver(*racers[i]->DriverData, *driverPositions[i], static_cast<int>(i) + 1);
    }
}

void TrophySceneManager::DressScene() const {
    if (const auto& environment = TrophyInfo.Environment) {
        environment->OnGenerateMesh();
        ground->material = environment->infieldMaterial;
    }
    TrophyInfo.RenderOptions.Apply(&transform());
    // Wherever the sun stood over the circuit, here it lights the drivers' faces.
    Transform& sun = gameObject().GetComponentInChildren<Light>()->transform();
    // Only the yaw is replaced: a direction of (50, 120, 0) with a bearing of 200 becomes (50,
    // 200, 0), so the sun keeps its height from the round. It follows Apply so that this angle is
    // the one that stays.
    sun.SetEulerAngles(TrophyInfo.RenderOptions.lightDirection.WithY(sunBearing));

    if (!TrophyInfo.PodiumBackgroundMaterial) return;
    for (const auto& panel : backWall->gameObject().GetComponentsInChildren<MeshRenderer>()) {
        panel->material = TrophyInfo.PodiumBackgroundMaterial;
    }
}

void TrophySceneManager::Start() {
    if (const auto ui = UImanager::Instance()) ui->trophyScreen->ShowPlayerMarkers();
    // Without a ranking there is no sound to choose, and ForRanking cannot take 0.
    if (TrophyInfo.PlayerRanking < 1) return;
    const std::string& sound = ForRanking(soundIdForRanking, TrophyInfo.PlayerRanking);
    if (!sound.empty()) AudioController::Play(sound);
}

void TrophySceneManager::OnIntroFinished() const {
    if (const auto ui = UImanager::Instance()) ui->trophyScreen->ShowCongratulations(true);
}

/*
 * Takes the game from its start to the menu, from there into races, and back. Scenes load
 * asynchronously, so a method that asks for one returns at once and the work goes on in
 * OnSceneLoaded. What has to last until then is kept in fields: state tells the first menu from
 * later ones, and the postRace flags, set on leaving a race, choose what the menu opens.
 * RaceManager is given the players and the round before the race scene is asked for. Each load
 * silences the sound, and Update fades it in again.
 */
#include "core/GameManager.h"

#include "core/GameScreens.h"
#include "core/QualityManager.h"
#include "core/catalogue/GameData.h"
#include "core/profile/ProfileReports.h"
#include "core/profile/SaveSystemManager.h"
#include "core/rounds/RoundDatabase.h"
#include "core/settings/GameSettings.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Text.h"
#include "engine/input/Lifecycle.h"
#include "engine/scene/loading/Scenes.h"
#include "online/RoomPlayers.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "race/RaceManager.h"
#include "services/RemoteConfigManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/FirebaseManager.h"
#include "services/friends/SocialFriends.h"
#include "services/game_services/GameServices.h"

namespace {

constexpr const char* MENU_MUSIC = "craziness loop 8";
/// High enough that the display's own rate is the limit.
constexpr int TARGET_FRAME_RATE = 1000;
/// From silence to full volume.
constexpr float FADE_IN_SECONDS = 1.0f;

Handle<GameManager> instance;

std::string RewardedAdUnitId(size_t placement) {
    const GameSettings* settings = GameSettings::Instance();
    // Missing settings or a list that is too short give an empty id: with one id configured,
    // placement 1 gets none.
    if (!settings || placement >= settings->admob.rewardedAdsUnitIds.size()) return {};
    return settings->admob.rewardedAdsUnitIds[placement].id();
}

// Looks only among the karts of the round's generation and takes the first whose name contains the
// wanted text, so a short text that fits several depends on their order. Returns null if none
// fits, and StartRace then gives up.
std::shared_ptr<KartData> FindSpecificKart(const Round& round) {
    auto kart = ListExtensions::FindFirst(GameData::KartsOf(round.generation), [&](const KartData& candidate) {
        return Text::ContainsIgnoringCase(candidate.name, round.specificKartName);
    });
    if (!kart) Log::Warning("Kart \"{}\" not found in item database!", round.specificKartName);
    return kart;
}

/// A kart that stands in for an illegal one stays selected; one that the round lends does not.
std::shared_ptr<KartData> ChooseKart(const Round& round, const std::shared_ptr<KartData>& selected) {
    // The round's own kart goes before the player's choice, and is not checked for being legal.
    if (!round.specificKartName.empty()) return FindSpecificKart(round);
    if (selected->IsLegalForRound(round)) return selected;
    auto best = round.GetBestLegalKart();
    best->Activate();
    return best;
}

// Both ways of starting a race end here, with the players already set up. The round and the flag
// are handed over before the load is asked for, so they are in place whenever the scene arrives.
void LoadRaceScene(const Round& round) {
    RaceManager& race = RaceManager::Instance();
    race.currentRoundInfo = round.Clone();
    race.SetupRaceSceneOnLevelLoad = true;
    GameManager::LoadScene(RaceManager::RaceSceneName);
}

}  // namespace

std::string GameManager::prerace_rewardedAd_UnitId_default() {
    return RewardedAdUnitId(0);
}

std::string GameManager::postrace_rewardedAd_UnitId_default() {
    return RewardedAdUnitId(1);
}

GameManager* GameManager::Instance() {
    return instance.get();
}

void GameManager::Declare(Fields& fields) {
    fields.Add("deviceInputSensitivity", deviceInputSensitivity);
    fields.Add("deviceInputCurve", deviceInputCurve);
    fields.Add("roundPrefix", roundPrefix);
    fields.Add("maxRoundPlayable", maxRoundPlayable);
    fields.Add("multiplayerServerId", multiplayerServerId);
    fields.Add("raceLightLayers", raceLightLayers);
}

// Only content errors are handled here: they are logged and lead to a quit that main reports as a
// failure. Any other exception passes on to the caller.
void GameManager::OnCreate() {
    instance = this;
    gameObject().KeepAcrossScenes();
    try {
        StartUp();
    } catch (const ContentError& error) {
        Log::Error("The game cannot start. {}", error.what());
        Lifecycle::failed = true;
        Lifecycle::Quit();
    }
}

void GameManager::StartUp() {
    GameData::Init();
    RoundDatabase::Init();
    GlobalRandom::Seed(Time::systemTickCount());
    Lifecycle::targetFrameRate = TARGET_FRAME_RATE;
    Lifecycle::verticalSync = true;
    QualityManager::Init();
    prerace_rewardedAd_UnitId = prerace_rewardedAd_UnitId_default();
    postrace_rewardedAd_UnitId = postrace_rewardedAd_UnitId_default();
    // A game that follows another in the same process waits for its own analytics service.
    FirebaseManager::firebaseInitialized = false;

    SaveSystemManager::Init();
    Lifecycle::OnQuit.Subscribe(this, GameSaver::HardSave);
    // A game in the background may be ended without another word.
    Lifecycle::OnBackground.Subscribe(this, [](bool inBackground) {
        if (inBackground) GameSaver::HardSave();
    });

    AudioListener::volume = 0.0f;
    // Subscribed before the load below, whose arrival has to be heard for the menu to open at all.
    Scenes::OnLoaded.Subscribe(this, [this](const std::string& sceneName) { OnSceneLoaded(sceneName); });
    LoadScene(MENU_SCENE_NAME);
}

void GameManager::LoadScene(std::string sceneName) {
    Scenes::LoadAsync(std::move(sceneName));
}

void GameManager::OnSceneLoaded(const std::string& sceneName) {
    AudioListener::volume = 0.0f;
    if (sceneName == RaceManager::RaceSceneName) OnRaceSceneLoaded();
    // Any other scene, the trophy scene for one, gets the silence and the fade and nothing more.
    if (sceneName != MENU_SCENE_NAME) return;
    // OnMenuSceneLoaded moves state on from Undefined, so the screens and services are set up only
    // once.
    if (state == State::Undefined)
        InitAfterFirstLoadOfMenuScene();
    else
        OnMenuSceneLoaded();
}

void GameManager::InitAfterFirstLoadOfMenuScene() {
    GameScreens::Init();
    playerSettings.OnBalanceChanged.Subscribe(GameScreens::RefreshCurrency);
    playerSettings.OnBoostsReset.Subscribe(GameScreens::RefreshBoosterIcons);
    // The menu comes up before the services below are started. The report made in it sends nothing
    // while nobody is signed in, and the next return to the menu tries again.
    OnMenuSceneLoaded();

    AdsManager::InterstitialAdCustomAllowDelegate = [this] { return IsInterstitialAllowed(); };
    AdsManager::Init();
    // Subscribed before Init, so that an answer given at once is not missed.
    FirebaseManager::OnInitialized.Subscribe(this, Brumblo::RemoteConfigManager::Init);
    FirebaseManager::Init();
    InitGameServices();
    SocialFriends::Init();
}

void GameManager::InitGameServices() {
    if (GameServices::playerOptedOut())
        return Log::Info("GameManager.InitGameServices() aborted becuase player has opted out");
    GameServices::OnAuthentictionSuccess.Subscribe(this, [] { Log::Info("Game Services successfuly initialized."); });
    GameServices::SignIn(SignInInteractivity::NoPrompt);
}

// Runs at each arrival in the menu and sends every record drawn from the profile, without noting
// what went out before. A report skipped for want of a sign-in is therefore made up for later.
void GameManager::ReportGameServices() const {
    if (GameServices::playerOptedOut() || !GameServices::IsAuthenticated()) return;
    for (const auto [kind, id, value] : ProfileReports::GameServiceRecords(playerSettings, maxRoundPlayable)) {
        switch (kind) {
            using enum ProfileReports::Record::Kind;
            case Leaderboard: GameServices::ReportLeaderboard(id, value); break;
            case AchievementCompleted: GameServices::ReportAchievementCompleted(id); break;
            case AchievementProgress: GameServices::ReportAchievementProgress(id, value); break;
        }
    }
}

void GameManager::OnMenuSceneLoaded() {
    state = State::Menu;
    GameScreens::RefreshMenus();
    ReportGameServices();
    Assets::ReleaseUnused();

    // A tutorial race sets the single-player flag as well, so the tutorial has to be asked about
    // first: it leads to the shop and not to the post-race menu.
    if (postRaceTutorial && !postRaceMultiplayer) {
        GameScreens::OpenShopAfterTutorialRace();
    } else if (postRaceMultiplayer || postRaceSinglePlayer) {
        GameScreens::OpenPostRaceMenu(postRaceMultiplayer);
    }
    // Cleared once used, or the next menu to load would open the same screen again.
    postRaceSinglePlayer = postRaceMultiplayer = postRaceTutorial = false;
    TryPlayMusic(MENU_MUSIC);
}

void GameManager::OnRaceSceneLoaded() {
    GameScreens::OpenRaceHud();
}

// Returns false, without loading a scene, if there is no current round, no kart or no driver. The
// kart that races may differ from the selected one, as ChooseKart decides.
bool GameManager::StartRace() {
    const auto round = playerSettings.currentRound();
    if (!round) return false;

    RaceManager& race = RaceManager::Instance();
    race.CreateSinglePlayerRaceController();
    state = State::SingleplayerRace;
    GameScreens::CloseMenusForRace();

    const auto selectedKart = playerSettings.Kart();
    const auto driver = playerSettings.Driver();
    if (!selectedKart || !driver) return false;
    const auto kart = ChooseKart(*round, selectedKart);
    if (!kart) return false;

    // Happens while the menu scene is still loaded, because LoadRaceScene only asks for the next
    // one.
    race.SetupPlayersForRound(*round, kart, driver);
    LoadRaceScene(*round);
    AnalyticsEvent::LevelStart(std::to_string(round->roundNumber()), {{"mode", "singleplayer"}});
    return true;
}

// Unlike StartRace, this picks no legal kart: the players race as the room describes them. Only a
// missing round makes it return false.
bool GameManager::StartRaceMultiplayer() {
    const auto round = playerSettings.currentRound();
    if (!round) return false;

    RaceManager& race = RaceManager::Instance();
    race.CreateMultiplayerRaceController();
    state = State::MultiplayerRace;
    GameScreens::CloseMenusForRace();

    auto players = RoomPlayers();
    // If the room has gone by now, the player learns so alone on the grid.
    if (players.empty()) players = {std::make_shared<PlayerInfo>(playerSettings.GetHashTable(), /*isLocal=*/true, 0)};
    race.SetupPlayersMultiplayer(players);
    AnalyticsEvent::LevelStart(std::to_string(round->roundNumber()), {{"mode", "multiplayer"}});
    // What the others say is meant for karts that do not exist yet.
    MultiplayerClient::Instance().isMessageQueueRunning = false;
    LoadRaceScene(*round);
    return true;
}

// Leaves word for the next menu in the flags. After an online race with a trophy sequence all
// three are false, so the menu opens nothing extra; after an offline tutorial race both the
// single-player and the tutorial flag are true.
void GameManager::ExitRace(bool showTrophySequence, bool showInterstitial) {
    RaceManager& race = RaceManager::Instance();
    // Copied at the start, so that the flags and screens go by the race being left whatever
    // GoToLobby changes.
    const bool online = race.IsMultiplayer;
    GameScreens::CloseRaceScreens(online);
    postRaceSinglePlayer = !online;
    postRaceMultiplayer = online && !showTrophySequence;
    postRaceTutorial = !online && playerSettings.tutorialActive;

    if (showInterstitial) AdsManager::TryShowInterstitial();
    race.GoToLobby();
    LoadScene(showTrophySequence ? RaceManager::TrophySceneName : MENU_SCENE_NAME);
}

bool GameManager::IsInterstitialAllowed() const {
    const auto round = playerSettings.currentRound();
    // Without a current round the number counts as 1. If the minimum were 3, round 2 would show no
    // advertisement and round 3 would, unless the tutorial is active.
    const int roundNumber = round ? round->roundNumber() : 1;
    Log::Info("Interstital custom check. roundNum = {} Tutorial.active = {}", roundNumber,
              Text::TrueOrFalse(playerSettings.tutorialActive));
    return roundNumber >= minRoundCanShowInterstitial && !playerSettings.tutorialActive;
}

// Takes effect at once, with no fade. Switched off, the volume stays at zero because
// UpdateAudioFade raises it only while audioEnabled is set.
void GameManager::SetAudioEnabled(bool on) {
    audioEnabled = on;
    AudioListener::volume = on ? 1.0f : 0.0f;
}

void GameManager::TryPlayMusic(std::string_view trackName) const {
    // With music switched off the track is still started, and the audio controller holds it silent, so that switching
    // music on plays the tune of the screen the player is on.
    if (!AudioController::IsPlaying(trackName)) AudioController::PlayMusic(trackName);
}

void GameManager::Update() {
    UpdateAudioFade(Time::deltaTime());
}

// At 60 frames a second each step adds about 0.017, which reaches full volume after a second, and
// min stops it there. A pause holds the volume at zero, so the sound fades in afresh afterwards.
void GameManager::UpdateAudioFade(float deltaTime) const {
    if (AudioListener::paused)
        AudioListener::volume = 0.0f;
    else if (audioEnabled)
        AudioListener::volume = std::min(AudioListener::volume + deltaTime / FADE_IN_SECONDS, 1.0f);
}

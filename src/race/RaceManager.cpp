// The director's states. Its set-up is in RaceManagerSetup.cpp, and the rules of the awards in RaceManagerAwards.cpp.

#include "race/RaceManager.h"

#include <algorithm>

#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Guarded.h"
#include "engine/scene/loading/Scenes.h"
#include "karts/VehicleRaceLogic.h"
#include "online/race/RaceControllerMultiplayer.h"
#include "race/RaceControllerSinglePlayer.h"
#include "race/RaceSettlement.h"
#include "race/cameras/CinematicCamera.h"
#include "ui/UImanager.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/screens/UIsingleplayerRaceResults.h"

namespace {

/// How long the finish is filmed before the results come.
constexpr float FINISH_VIEW_SECONDS = 2.0f;

void ShowMarkers() {
    if (const auto hud = UIRacingHUD::Instance()) hud->ShowMarkers();
}

void HideMarkers() {
    if (const auto hud = UIRacingHUD::Instance()) hud->HideMarkers();
}

// Takes a pointer to a member, so that a caller can name a shot without holding a camera. Without
// a cinematic camera nothing happens.
void Film(CinematicCamera::State CinematicCamera::*shot) {
    if (const auto camera = CinematicCamera::OnMainCamera()) camera->TransitionTo((*camera).*shot);
}

// Stops or releases the game clock and the sound together. Releasing sets the scale to 1, whatever
// it was before.
void SetWorldPaused(bool paused) {
    Time::SetTimeScale(paused ? 0.0f : 1.0f);
    AudioListener::paused = paused;
}

/// Holds a single-player pause against whatever else sets the clock going, such as an ad that closes over the pause
/// panel and hands back the time scale that it found before the pause.
void KeepWorldPaused() {
    if (Time::timeScale() != 0.0f) SetWorldPaused(true);
}

// Runs at the start and again after a pause, which had hidden the markers.
void OnRacingStateEnter() {
    ShowMarkers();
    Time::SetTimeScale(1.0f);
}

}  // namespace

RaceManager& RaceManager::Instance() {
    static Handle<RaceManager> instance;
    // A director already in the scene is preferred, and one is made only when none is found. The
    // search is repeated once the handle has gone empty, so callers should ask again rather than
    // keep the reference.
    if (!instance) instance = FindObjectOfType<RaceManager>();
    if (!instance) {
        instance = GameObject::Create("RaceManager")->AddComponent<RaceManager>();
        instance->gameObject().KeepAcrossScenes();
    }
    return *instance;
}

void RaceManager::Declare(Fields& fields) {
    fields.Add("startRaceOnAwake", startRaceOnAwake);
}

void RaceManager::OnCreate() {
    using Step = void (RaceManager::*)();
    // Wraps a member function so that it ignores its arguments: the same helper then serves enter
    // steps, which get none, and update steps, which get the elapsed seconds.
    const auto call = [this](Step step) { return [this, step](auto...) { (this->*step)(); }; };
    // The state is captured by reference, which holds because the states are members of this
    // object, like the machine that runs them.
    const auto goOnTo = [this](State& next) { return [this, &next](float) { stateMachine.ChangeState(&next); }; };
    const auto resume = [] { SetWorldPaused(false); };
    using Self = RaceManager;

    // Each state lists its name, then what runs on entering, on updating and on leaving.
    Lobby = {"Lobby", call(&Self::OnLobbyStateEnter), {}, {}};
    LoadingRace = {"LoadingRace", [] { AudioListener::volume = 0.0f; }, goOnTo(WaitingForPlayers), {}};
    WaitingForPlayers = {"WaitingForPlayers",
                         call(&Self::OnWaitingForPlayersStateEnter),
                         call(&Self::OnWaitingForPlayersStateUpdate),
                         {}};
    StartingGrid = {
        "StartingGrid", call(&Self::OnStartingGridStateEnter), [this](float) { UpdateRaceCountdown(false); }, {}};
    PausedStartingGrid = {"PausedStartingGrid", call(&Self::OnPausedStateEnter),
                          call(&Self::OnPausedStartingGridStateUpdate), resume};
    BeginRacing = {"BeginRacing", call(&Self::OnBeginRacingStateEnter), goOnTo(Racing), {}};
    Racing = {"Racing", OnRacingStateEnter, call(&Self::OnRacingStateUpdate), {}};
    PausedRace = {"PausedRace", call(&Self::OnPausedStateEnter), call(&Self::OnPausedRaceStateUpdate), resume};
    PostRaceParade = {
        "PostRaceParade", call(&Self::OnPostRaceParadeStateEnter), call(&Self::OnPostRaceParadeStateUpdate), {}};
    Finished = {"Finished", call(&Self::OnFinishedStateEnter), call(&Self::OnFinishedStateUpdate), {}};

    stateMachine.ChangeState(startRaceOnAwake ? &LoadingRace : &Lobby);
    // May follow the change of state, because LoadingRace does not use the controller.
    // WaitingForPlayers, reached on a later update, does.
    if (startRaceOnAwake) CreateSinglePlayerRaceController();
}

void RaceManager::OnEnable() {
    Scenes::OnLoaded.Subscribe(this, [this](const std::string&) { OnSceneLoaded(); });
}

void RaceManager::OnDisable() {
    Scenes::OnLoaded.Unsubscribe(this);
}

void RaceManager::Update() {
    stateMachine.Update(DeltaTime());
}

void RaceManager::OnSceneLoaded() {
    // The request is cleared as it is read, so it serves a single scene load, and a set-up that
    // fails is not tried again by the next one.
    if (!std::exchange(SetupRaceSceneOnLevelLoad, false)) return;
    // A race that cannot be built never starts, and the pause panel still leads out of it.
    Guarded("Setting up the race scene", [this] {
        SetupRaceScene(currentRoundInfo);
        BeginStartingGridSequence();
    });
}

Handle<RaceControllerSinglePlayer> RaceManager::CreateSinglePlayerRaceController() {
    return CreateRaceController<RaceControllerSinglePlayer>(false);
}

Handle<RaceControllerMultiplayer> RaceManager::CreateMultiplayerRaceController() {
    return CreateRaceController<RaceControllerMultiplayer>(true);
}

void RaceManager::DestroyRaceController() {
    // The leading colons name the class, since the plain name means this object's member here.
    for (const auto& controller : gameObject().GetComponents<::RaceController>()) controller->DestroyImmediate();
}

void RaceManager::BeginStartingGridSequence() {
    // A second call changes nothing once the race has left the lobby.
    if (IsIn(Lobby)) stateMachine.ChangeState(&LoadingRace);
}

// At most one test acts, because the first leads to a state that the second does not match. In
// states other than these two the call is ignored.
void RaceManager::Pause() {
    if (IsIn(Racing)) stateMachine.ChangeState(&PausedRace);
    if (IsIn(StartingGrid)) stateMachine.ChangeState(&PausedStartingGrid);
}

// Leaving either paused state runs its leaving step, which sets the clock and the sound going
// again.
void RaceManager::Unpause() {
    if (IsIn(PausedRace)) stateMachine.ChangeState(&Racing);
    if (IsIn(PausedStartingGrid)) stateMachine.ChangeState(&StartingGrid);
}

void RaceManager::GoToLobby() {
    if (!IsIn(Lobby)) stateMachine.ChangeState(&Lobby);
}

void RaceManager::OnLobbyStateEnter() {
    // There may be no controller yet, as when the director starts up in the lobby.
    if (RaceController) RaceController->OnLobbyEntered();
}

void RaceManager::OnWaitingForPlayersStateEnter() {
    Time::SetTimeScale(1.0f);
    // The karts come first, because the controller is then told that they exist. The local player
    // is declared ready last of these steps, since offline that starts the three-second countdown.
    CreateVehicles();
    RaceController->OnRaceSceneInitialized();
    SetAllRacerStates(Racer::RaceState::StartingGrid);
    RaceController->SetLocalPlayerReadyForStart();
    if (const auto hud = UIRacingHUD::Instance(); hud && IsMultiplayer) hud->SetupMarkers(Racers);
    Film(&CinematicCamera::RaceIntro);
}

void RaceManager::OnWaitingForPlayersStateUpdate() {
    if (!RaceController->IsWaitingForOtherPlayers()) stateMachine.ChangeState(&StartingGrid);
}

void RaceManager::OnStartingGridStateEnter() {
    const auto ui = UImanager::Instance();
    // Without a UI only the display is skipped; the countdown itself runs in the update step.
    if (!ui) return;
    ShowMarkers();
    ui->singleplayerRaceResults->totalCoinsAvailable = Round::TotalCoins();
    ui->racingHUD->OnCountdownBegin(!IsMultiplayer);
}

void RaceManager::UpdateRaceCountdown(bool isPausedMultiplayer) {
    // The sign decides, not an exact 0: with 0.01 seconds left and a frame of 0.016, the next call
    // reads about -0.006 and starts the race.
    const float remaining = RaceController->GetTimeUntilRaceStart();
    if (remaining > 0.0f) {
        if (const auto hud = UIRacingHUD::Instance()) hud->SetCountdownTimeRemaining(remaining);
        return;
    }
    stateMachine.ChangeState(&BeginRacing);
    // Passing through BeginRacing first gives the racers their start and counts it in the profile.
    // The player then stays behind the pause panel.
    if (isPausedMultiplayer) stateMachine.ChangeState(&PausedRace);
}

void RaceManager::OnPausedStateEnter() {
    if (!IsMultiplayer) SetWorldPaused(true);
    HideMarkers();
}

void RaceManager::OnPausedStartingGridStateUpdate() {
    if (IsMultiplayer) return UpdateRaceCountdown(true);
    KeepWorldPaused();
}

// Online the race goes on behind the pause panel: the others need a master's positions, and the kart may finish.
void RaceManager::OnPausedRaceStateUpdate() {
    if (IsMultiplayer) return OnRacingStateUpdate();
    KeepWorldPaused();
}

// Runs once a race, because a pause returns to Racing and not to this state; otherwise the start
// would be counted again.
void RaceManager::OnBeginRacingStateEnter() {
    Time::SetTimeScale(1.0f);
    for (const auto& racer : Racers) racer->OnRaceBegin();
    if (PlayerSettings* profile = PlayerSettings::Local()) RaceSettlement::CountStart(*profile, IsMultiplayer);
    if (const auto hud = UIRacingHUD::Instance()) hud->OnLocalPlayerStartRace();
}

void RaceManager::OnRacingStateUpdate() {
    // Places come before the catch-up, which measures from whoever is in first place.
    RaceController->UpdateRacePositions(Racers);
    RaceController->UpdateCatchupBoost(Racers, true);
    if (!LocalPlayer) return;

    if (LocalPlayer->State == Racer::RaceState::Finished) {
        // Online, the kart can cross the line behind the pause panel.
        OnLocalPlayerFinished();
    } else if (HasModeEndedFor(*LocalPlayer)) {
        OnRacerFinishedRace(*LocalPlayer);
    }
}

void RaceManager::OnRacerCompletedLap(Racer& racer) {
    if (!currentRoundInfo) return;
    if (const auto hud = UIRacingHUD::Instance(); hud && racer.IsLocalHuman()) {
        hud->OnLocalPlayerCompleteLap();
        const int laps = currentRoundInfo->numberOfLaps;
        // In a three-lap race the notice comes when CurrentLap reads 3. A one-lap race gives none.
        if (laps > 1 && racer.CurrentLap == laps) hud->OnLocalPlayerBeginFinalLap();
    }
    if (HasCrossedFinishLine(racer.CurrentLap)) OnRacerFinishedRace(racer);
}

void RaceManager::OnRacerFinishedRace(Racer& racer) {
    // The parade takes a finisher over the line again and again.
    if (racer.State == Racer::RaceState::Finished) return;
    // Must come before this racer is marked as finished, or the ranking would take it for an
    // earlier finisher of the same frame and do nothing. It also settles the places before the
    // stars are worked out.
    if (IsIn(Racing) && !IsMultiplayer) RankAtFirstFinishOfFrame();
    if (RaceController) RaceController->PlaceFinisher(racer, Racers);

    racer.OnRaceCompleted(GetAwardedStars(*currentRoundInfo, racer));
    if (const auto hud = UIRacingHUD::Instance()) hud->OnRacerFinishedRace();

    // The results are already on show during the parade, so a late finisher has to be added to
    // them.
    if (IsIn(PostRaceParade)) RefreshMultiplayerResults();
    // Behind the online pause panel the state is PausedRace, so nothing changes here; the next
    // racing update notices the finished player instead.
    if (IsIn(Racing) && racer.IsLocalHuman()) OnLocalPlayerFinished();
}

// Offline the places were sorted before this frame's driving, and a kart that has just crossed the line may have passed
// another on the way to it. The karts whose step comes later in the frame have moved too, and one of them may cross the
// line in this frame as well: the first finish of a frame places everybody as they stand, and those who finish later
// in the frame keep those places.
void RaceManager::RankAtFirstFinishOfFrame() {
    const auto finishedJustNow = [](const auto& other) {
        return other->State == Racer::RaceState::Finished && other->RaceFinishTime == Time::time();
    };
    // When two karts finish in one frame, the first call ranks everybody, and the second finds the
    // first kart here and leaves the places alone.
    if (std::ranges::any_of(Racers, finishedJustNow)) return;
    for (const auto& other : Racers) {
        // Progress is brought up to date for the whole field before the sort, which goes by it.
        if (other->RaceLogic()) other->RaceLogic()->ReportProgressWhereItStands();
    }
    RaceController->UpdateRacePositions(Racers);
}

void RaceManager::OnLocalPlayerFinished() {
    // Offline the player's finish ends the race. Online the others may still be driving, so the
    // parade keeps updating places.
    stateMachine.ChangeState(IsMultiplayer ? &PostRaceParade : &Finished);
}

void RaceManager::OnFinishedStateEnter() {
    HideMarkers();
    if (PlayerSettings* profile = PlayerSettings::Local()) {
        // Settled before the UI is told of the finish, because the results screen is loaded with
        // the stars held before, the award and the new stars.
        const auto outcome = RaceSettlement::SettleSinglePlayer(*profile, *currentRoundInfo, *LocalPlayer);
        if (const auto ui = UImanager::Instance()) {
            ui->singleplayerRaceResults->PreloadPostRaceData(outcome.existingStars, outcome.award, outcome.stars);
            ui->OnPlayerCrossedFinishline();
        }
    }
    Film(&CinematicCamera::RaceComplete);
}

void RaceManager::OnFinishedStateUpdate() {
    // Measured from entering this state, so the results wait until more than two seconds have
    // passed.
    if (stateMachine.CurrentStateTime() <= FINISH_VIEW_SECONDS) return;
    if (const auto ui = UImanager::Instance(); ui && PlayerSettings::Local()) ui->OnPostRace();
    // Leaving the state also keeps the results from being opened again on the next update.
    GoToLobby();
}

void RaceManager::OnPostRaceParadeStateEnter() {
    HideMarkers();
    if (PlayerSettings* profile = PlayerSettings::Local()) {
        if (const auto ui = UImanager::Instance()) {
            ui->OnPostRace();
            ui->OnPlayerCrossedFinishline();
        }
        RefreshMultiplayerResults();
        // Settled once, by the place held on entering. Places that shift later in the parade only
        // refresh the table.
        RaceSettlement::SettleMultiplayer(*profile, LocalPlayer->racePosition);
    }
    Film(&CinematicCamera::RaceComplete);
}

void RaceManager::OnPostRaceParadeStateUpdate() {
    // The table is refreshed only when a place has changed, not on each update.
    if (RaceController->UpdateRacePositions(Racers)) RefreshMultiplayerResults();
    RaceController->UpdateCatchupBoost(Racers, false);
}

void RaceManager::RefreshMultiplayerResults() const {
    if (const auto ui = UImanager::Instance()) ui->RefreshMultiplayerResults(Racers);
}

void RaceManager::SetAllRacerStates(Racer::RaceState state) {
    for (const auto& racer : Racers) racer->State = state;
}

#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/CoreFwd.h"
#include "core/util/FastStateMachine.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "race/RaceFwd.h"
#include "race/Racer.h"

class RaceControllerMultiplayer;
class RaceControllerSinglePlayer;

/// The race director: one for the whole run. It turns a list of racers and a round into a running race, and back.
///
/// To enter a race, create a controller, store the round, set up the players, set `SetupRaceSceneOnLevelLoad` and load
/// the race scene. The states then run Lobby, LoadingRace, WaitingForPlayers, StartingGrid, BeginRacing, Racing, and
/// Finished (offline) or PostRaceParade (online).
class RaceManager : public Component {
public:
    static constexpr const char* RaceSceneName = "Race";
    static constexpr const char* TrophySceneName = "Trophy";

    /// Once a race, when every kart has been built.
    static inline Event<> OnRaceSetupCompleted;

    /// Found or made on first use.
    [[nodiscard]] static RaceManager& Instance();

    /// The time steps of everything in a race, in seconds.
    [[nodiscard]] static float DeltaTime() { return Time::deltaTime(); }
    [[nodiscard]] static float FixedDeltaTime() { return Time::FIXED_DELTA_TIME; }

    void Declare(Fields& fields) override;

    // Entering a race.

    Handle<RaceControllerSinglePlayer> CreateSinglePlayerRaceController();
    Handle<RaceControllerMultiplayer> CreateMultiplayerRaceController();
    /// Replaces the controller by a new one of that type.
    template <class Controller>
    Handle<Controller> CreateRaceController(bool multiplayer) {
        DestroyRaceController();
        const Handle<Controller> controller = gameObject().AddComponent<Controller>();
        RaceController = controller;
        IsMultiplayer = multiplayer;
        return controller;
    }
    void DestroyRaceController();

    /// The player at a grid index among bots, who drive copies of `aiKart` in their own colours. Changes nothing when a
    /// kart or a driver is missing.
    void SetupPlayers(int numVehicles, int playerStartIndex, const std::shared_ptr<KartData>& playerKart,
                      const std::shared_ptr<DriverData>& playerDriver, const std::shared_ptr<KartData>& aiKart,
                      const std::vector<std::shared_ptr<DriverData>>& aiDrivers);
    /// The round's field: the player in `kart` at the round's starting place, among as many bots as it has opponents
    /// and the device can take, who drive copies of it.
    void SetupPlayersForRound(const Round& round, const std::shared_ptr<KartData>& kart,
                              const std::shared_ptr<DriverData>& driver);
    /// In the order of their network ids, without those whose kart or driver this device does not know.
    void SetupPlayersMultiplayer(const std::vector<std::shared_ptr<PlayerInfo>>& players);

    /// Builds the round's track, surroundings and light. Without a `trackObject` the round's own is instantiated.
    static void SetupRaceScene(const std::shared_ptr<Round>& round, Handle<GameObject> trackObject = {});
    /// Leaves the lobby; nothing in any other state.
    void BeginStartingGridSequence();
    /// Builds every racer's kart and stands it on the grid.
    void CreateVehicles();

    // Running it.

    /// While a state is being entered, this still names the one being left.
    [[nodiscard]] const std::string& currentState() const { return stateMachine.CurrentState()->Name; }
    /// Only on the grid or while racing. Online, time runs on.
    void Pause();
    void Unpause();
    void GoToLobby();

    void OnRacerCompletedLap(Racer& racer);
    /// A racer finishes once; further calls do nothing.
    void OnRacerFinishedRace(Racer& racer);
    [[nodiscard]] bool HasCrossedFinishLine(int currentLap) const;
    void SetAllRacerStates(Racer::RaceState state);
    /// Seconds left in a round that is run against the clock, never below 0.
    [[nodiscard]] float GetCountdownTimeRemaining(const Racer& racer) const;

    // Its rules.

    /// 0..3, by the highest objective that is met.
    [[nodiscard]] static int GetAwardedStars(const Round& round, const Racer& player);
    /// The rewards of the newly earned stars alone.
    [[nodiscard]] static int GetAwardCoins(std::span<const int> rewards, int existingStars, int newStars);
    /// `opponentDifficulty` is in percent.
    [[nodiscard]] static float GetDriveForceFromAIDifficulty(float opponentDifficulty, float baseDriveForce);

    std::shared_ptr<Racer> LocalPlayer;       ///< null until its kart is built, and when that failed
    RacerList Racers;                         ///< in grid order; from the start in race order, offline or on the master
    std::shared_ptr<Round> currentRoundInfo;  ///< the race's own copy
    bool IsMultiplayer = false;
    bool startRaceOnAwake = false;  ///< for a director placed in a ready-made scene
    Handle<::RaceController> RaceController;
    bool SetupRaceSceneOnLevelLoad = false;  ///< consumed by the next scene load

private:
    using State = FastStateMachine::State;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSceneLoaded();

    [[nodiscard]] bool IsIn(const State& state) const { return stateMachine.CurrentState() == &state; }

    void OnLobbyStateEnter();
    void OnWaitingForPlayersStateEnter();
    void OnWaitingForPlayersStateUpdate();
    void OnStartingGridStateEnter();
    void OnPausedStartingGridStateUpdate();
    void OnPausedStateEnter();
    void OnPausedRaceStateUpdate();
    void OnBeginRacingStateEnter();
    void OnRacingStateUpdate();
    void OnPostRaceParadeStateEnter();
    void OnPostRaceParadeStateUpdate();
    void OnFinishedStateEnter();
    void OnFinishedStateUpdate();

    void UpdateRaceCountdown(bool isPausedMultiplayer);
    [[nodiscard]] bool HasModeEndedFor(const Racer& player) const;
    void RankAtFirstFinishOfFrame();
    void OnLocalPlayerFinished();
    void RefreshMultiplayerResults() const;
    void SetupDefaultPlayers();

    State Lobby, LoadingRace, WaitingForPlayers, StartingGrid, PausedStartingGrid, BeginRacing, Racing, PausedRace,
        PostRaceParade, Finished;
    FastStateMachine stateMachine;
};

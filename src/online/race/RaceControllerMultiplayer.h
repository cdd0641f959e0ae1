#pragma once

#include <set>

#include "platform/multiplayer/NetworkView.h"
#include "race/RaceController.h"

/// An online race. The room's master waits until everybody stands on the grid, names the moment of the start, and
/// decides the positions; whoever becomes master takes all that over.
class RaceControllerMultiplayer : public RaceController {
public:
    static constexpr int VIEW_ID = 900;

    /// Coins for a finishing position.
    [[nodiscard]] static int GetAwardAmount(int racePosition);
    /// On the race HUD, for so many seconds. An empty message hides the banner.
    static void UpdateBannerMessage(std::string_view message, float timeout);

    void OnRaceSceneInitialized() override;
    void SetLocalPlayerReadyForStart() override;
    [[nodiscard]] bool IsWaitingForOtherPlayers() override { return waitingForOtherPlayers; }
    [[nodiscard]] float GetTimeUntilRaceStart() override;
    void OnLobbyEntered() override;
    bool UpdateRacePositions(RacerList& racers) override;
    void PlaceFinisher(Racer& racer, const RacerList& racers) override;
    void UpdateCatchupBoost(RacerList& racers, bool allowCatchup) override;
    [[nodiscard]] bool BuildsOnlineKarts() const override { return true; }

    /// Seconds on the grid after which somebody is taken never to get ready, and the room is given up.
    double longestWaitForPlayers = 90.0;

private:
    void OnCreate() override;
    void Update() override;

    Routine PingForReadyPlayers();
    [[nodiscard]] bool IsEverybodyReady() const;
    void PingReadyPlayer(int code) const;
    void PingRespondReadyPlayer(int sender, int playerNetworkID, int code);
    void SetRaceStartTime(double time);
    void SetRacePositions(const Wire::Bytes& encodedRaceInfo);

    std::optional<NetworkView> networkView;  ///< until the race is left
    RoutineHandle pingRoutine;
    int pingCode = 0;
    std::set<int> readyPlayers;  ///< the actors who have answered the current ping
    bool waitingForOtherPlayers = true;
    bool localPlayerReady = false;
    double readySince = 0.0;  ///< on the network clock
    bool racePositionsChanged = false;
    bool connectionLost = false;  ///< and the player has been told
};

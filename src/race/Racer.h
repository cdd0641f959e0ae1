#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreFwd.h"
#include "engine/base/Handle.h"
#include "race/RaceFwd.h"

class VehicleBase;
class VehicleRaceLogic;

/// One participant of a race, whatever drives it: who it is, how far it has come, and its times in seconds.
/// Always owned by a `shared_ptr`. It may be without a kart, and it outlives the one it has.
class Racer : public std::enable_shared_from_this<Racer> {
public:
    enum class ControlType {
        Human,        ///< the player of an offline race
        AI,           ///< a bot
        HumanSender,  ///< the local player of an online race
        Remote,       ///< another player of an online race
    };
    enum class RaceState { Lobby, StartingGrid, Racing, Finished };

    struct RaceProgressKeyValue {
        double time = 0.0;  ///< on the network clock
        int lap = 0;
        float lapProgress = 0.0f;
    };

    static constexpr double NOT_FINISHED = std::numeric_limits<double>::max();

    /// Whether `a` is ahead of `b`: finishers by their times, then any whose time has not arrived yet, then the others
    /// by their progress. A strict weak order.
    [[nodiscard]] static bool RaceProgressComparison(const std::shared_ptr<Racer>& a, const std::shared_ptr<Racer>& b);
    /// Whether `a` has the lower `racePosition`.
    [[nodiscard]] static bool RacePositionComparison(const std::shared_ptr<Racer>& a, const std::shared_ptr<Racer>& b);
    /// Leader first. Racers that are level keep their order.
    static void SortByProgress(RacerList& racers);

    /// The name to show: nobody else may call themselves "ME".
    [[nodiscard]] static std::string GetSanitizedName(const std::string& playerName, bool isLocal);

    [[nodiscard]] const Handle<VehicleRaceLogic>& RaceLogic() const { return raceLogic; }
    /// Links both ways.
    void SetRaceLogic(const Handle<VehicleRaceLogic>& logic);
    [[nodiscard]] Handle<VehicleBase> Vehicle() const;

    [[nodiscard]] int RacePosition() const { return racePosition; }
    /// Ignored unless the racer is on the grid or racing, so that a finisher keeps its place.
    void SetRacePosition(int position);

    [[nodiscard]] bool IsLocalHuman() const {
        return controlType == ControlType::Human || controlType == ControlType::HumanSender;
    }
    [[nodiscard]] bool IsRemote() const { return controlType == ControlType::Remote; }
    [[nodiscard]] bool IsHuman() const { return controlType != ControlType::AI; }
    /// Tells the players of a room apart.
    [[nodiscard]] int GetHashCode() const;

    void ResetLapData();
    /// The kart crossed the start line. True when that closed a lap at least as fast as the best.
    bool OnLapCompleted();
    /// From `CurrentLap` and `CurrentLapProgression`, unless the racer's progress arrives over the network.
    void UpdateEncodedRaceProgress();
    void SetEncodedRaceProgress(int currentLap, float currentLapProgression);
    /// Adds to `progressMap`, and notes the earliest time seen beyond the last lap as the finish.
    void RegisterRaceProgress(double time, int currentLap, float lapProgress);

    void OnRaceBegin();
    /// Hands the kart to the parade autopilot.
    void OnRaceCompleted(int numStars);

    std::deque<RaceProgressKeyValue> progressMap;  ///< the last few seconds of an online racer, oldest first
    int racePosition = 0;                          ///< 1 is leading
    int CurrentLap = 0;                            ///< 0 until the first crossing of the start line
    RaceState State = RaceState::Lobby;
    float CurrentLapProgression = 0.0f;  ///< the kart's spline time
    int NumCoinsCollected = 0;
    std::vector<float> LapTimes;
    float CurrentLapTime = 0.0f;
    float TotalRaceTime = 0.0f;            ///< since the start, less what clock pickups took off
    double RaceFinishTime = NOT_FINISHED;  ///< on the game clock, or online on the network clock
    float PreviousLapTime = 0.0f;
    float BestLapTime = std::numeric_limits<float>::infinity();
    float TotalRaceDistanceMetres = 0.0f;
    float DistanceBehindLeader = 0.0f;  ///< metres; 0 offline
    int NetworkID = 0;                  ///< the actor number in an online room
    std::shared_ptr<Game_Data::KartData> KartData;
    std::shared_ptr<Game_Data::DriverData> DriverData;
    std::string Name;
    std::shared_ptr<PlayerInfo> Playerinfo;  ///< online only
    bool UseErrorBot = false;                ///< a remote kart that has gone silent, and drives on its last controls
    ControlType controlType = ControlType::Human;
    float EncodedRaceProgress = 0.0f;  ///< the lap, and the way into it as a fraction; only good for comparing

private:
    Handle<VehicleRaceLogic> raceLogic;
};

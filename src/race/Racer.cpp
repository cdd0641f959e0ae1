#include "race/Racer.h"

#include <algorithm>
#include <tuple>

#include "core/catalogue/drivers/DriverData.h"
#include "engine/base/Text.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"

namespace {

/// More than any track has nodes, so that a lap always outweighs the way into one.
constexpr float SPLINE_TIME_PER_LAP = 200.0f;
/// From a driver's starting boost to the kart's push off the grid, in newtons for each second of a physics step.
constexpr float STARTING_BOOST_SCALE = 1000.0f;
constexpr double PROGRESS_HISTORY_SECONDS = 3.0;
constexpr std::size_t MIN_PROGRESS_HISTORY = 3;

/// Lower is further ahead. Online, a racer's finish and its time arrive separately, in either order.
auto Standing(const Racer& racer) {
    const bool running = racer.State != Racer::RaceState::Finished && racer.RaceFinishTime == Racer::NOT_FINISHED;
    const float tieBreak = running ? -racer.EncodedRaceProgress : static_cast<float>(racer.racePosition);
    return std::tuple(racer.RaceFinishTime, running, tieBreak);
}

}  // namespace

bool Racer::RaceProgressComparison(const std::shared_ptr<Racer>& a, const std::shared_ptr<Racer>& b) {
    return Standing(*a) < Standing(*b);
}

bool Racer::RacePositionComparison(const std::shared_ptr<Racer>& a, const std::shared_ptr<Racer>& b) {
    return a->racePosition < b->racePosition;
}

void Racer::SortByProgress(RacerList& racers) {
    // A stable sort allocates, and in most frames nobody overtakes.
    if (std::ranges::is_sorted(racers, RaceProgressComparison)) return;
    std::ranges::stable_sort(racers, RaceProgressComparison);
}

std::string Racer::GetSanitizedName(const std::string& playerName, bool isLocal) {
    return !isLocal && Text::ToUpper(playerName) == "ME" ? "Opponent" : playerName;
}

void Racer::SetRaceLogic(const Handle<VehicleRaceLogic>& logic) {
    raceLogic = logic;
    if (logic) logic->racerInfo = shared_from_this();
}

Handle<VehicleBase> Racer::Vehicle() const {
    return raceLogic ? raceLogic->GetComponent<VehicleBase>() : nullptr;
}

void Racer::SetRacePosition(int position) {
    if (State == RaceState::StartingGrid || State == RaceState::Racing) racePosition = position;
}

int Racer::GetHashCode() const {
    return static_cast<int>(std::hash<std::string>()(Name)) ^ NetworkID;
}

void Racer::ResetLapData() {
    progressMap.clear();
    LapTimes.clear();
    CurrentLap = 0;
    CurrentLapTime = TotalRaceTime = PreviousLapTime = 0.0f;
    RaceFinishTime = NOT_FINISHED;
    BestLapTime = std::numeric_limits<float>::infinity();
}

bool Racer::OnLapCompleted() {
    // The grid lies behind the line, so the first crossing closes no lap.
    const bool timed = CurrentLap > 0;
    const bool newBest = timed && CurrentLapTime <= BestLapTime;
    if (timed) {
        LapTimes.push_back(CurrentLapTime);
        PreviousLapTime = CurrentLapTime;
    }
    if (newBest) BestLapTime = CurrentLapTime;

    CurrentLapTime = 0.0f;
    CurrentLapProgression = 0.0f;
    ++CurrentLap;
    // Before the director hears of the lap: a finish is placed by this progress.
    UpdateEncodedRaceProgress();
    RaceManager::Instance().OnRacerCompletedLap(*this);
    return newBest;
}

void Racer::UpdateEncodedRaceProgress() {
    if (!IsRemote() || UseErrorBot) SetEncodedRaceProgress(CurrentLap, CurrentLapProgression);
}

void Racer::SetEncodedRaceProgress(int currentLap, float currentLapProgression) {
    EncodedRaceProgress = static_cast<float>(currentLap) + currentLapProgression / SPLINE_TIME_PER_LAP;
}

void Racer::RegisterRaceProgress(double time, int currentLap, float lapProgress) {
    if (RaceManager::Instance().HasCrossedFinishLine(currentLap)) RaceFinishTime = std::min(RaceFinishTime, time);

    progressMap.push_back({time, currentLap, lapProgress});
    while (progressMap.size() > MIN_PROGRESS_HISTORY && time - progressMap.front().time > PROGRESS_HISTORY_SECONDS) {
        progressMap.pop_front();
    }
}

void Racer::OnRaceBegin() {
    UseErrorBot = false;
    State = RaceState::Racing;
    if (raceLogic && DriverData) raceLogic->OnRaceBegin(DriverData->StartingBoost() * STARTING_BOOST_SCALE);
}

void Racer::OnRaceCompleted(int numStars) {
    State = RaceState::Finished;
    if (controlType == ControlType::Human || controlType == ControlType::AI) RaceFinishTime = Time::time();
    if (!raceLogic) return;

    if (const auto controller = raceLogic->GetComponent<VehicleController>())
        controller->SwitchInputHandlerToParadeBot();
    raceLogic->OnRaceCompleted(numStars);
}

/*
 * Turns delayed progress reports into a ranking, and carries that ranking as bytes. The master
 * calls ResampleProgress, sorts the racers and passes them to Encode; on every client Apply checks
 * the whole message before it moves a single racer.
 */
#include "online/race/Standings.h"

#include <algorithm>
#include <bitset>
#include <limits>

#include "engine/math/Math.h"
#include "race/Racer.h"

namespace Standings {
namespace {

constexpr double FRESH_SECONDS = 3.0;
/// A racer's network id, then its position.
constexpr std::size_t BYTES_A_RACER = 2;

std::size_t RacersIn(const Wire::Bytes& message) {
    return message.size() / BYTES_A_RACER;
}

// Two samples are needed to interpolate, and the newest must be less than 3 seconds old.
bool IsFresh(const Racer& racer, double now) {
    return racer.progressMap.size() >= 2 && racer.progressMap.back().time > now - FRESH_SECONDS;
}

// Narrows down to the last sample before `time` and the first one at or after it, then
// interpolates. With 0.40 at 10.0 and 0.50 at 10.2, the progress at 10.05 is 0.425.
void Resample(Racer& racer, double time, int numberOfLaps) {
    Racer::RaceProgressKeyValue lower = racer.progressMap.front(), upper = racer.progressMap.back();
    for (const auto& sample : racer.progressMap) {
        if (sample.time > lower.time && sample.time < time) {
            lower = sample;
        } else if (sample.time >= time && sample.time < upper.time) {
            upper = sample;
        }
    }
    // Interpolates only within a lap. Between 0.98 of one lap and 0.02 of the next, the halfway
    // value would be 0.50, far behind the kart, so the earlier sample is used instead.
    if (lower.lap == upper.lap) {
        const double span = upper.time - lower.time;
        // The span is zero when `time` is not after the oldest sample: both ends are then that
        // sample, and its progress is taken.
        const float share = span > 0.0 ? static_cast<float>((time - lower.time) / span) : 1.0f;
        racer.SetEncodedRaceProgress(lower.lap, Math::Lerp(lower.lapProgress, upper.lapProgress, share));
    } else if (upper.lap <= numberOfLaps) {
        racer.SetEncodedRaceProgress(lower.lap, lower.lapProgress);
    }
}

// Ids and positions must each be distinct. Pairs 4-1, 7-2, 9-3 pass; 4-1, 7-1, 9-3 fail, as they
// name only two positions for three racers.
bool IsRanking(const Wire::Bytes& message) {
    const std::size_t count = RacersIn(message);
    if (count > Wire::MOST_PLAYERS) return false;
    std::bitset<Wire::LAST_ACTOR + 1> ids, positions;
    for (std::size_t i = 0; i + 1 < message.size(); i += BYTES_A_RACER) {
        const std::size_t position = message[i + 1];
        if (position < 1 || position > count) return false;
        ids.set(message[i]);
        positions.set(position);
    }
    return ids.count() == count && positions.count() == count;
}

std::optional<int> PositionOf(int networkID, const Wire::Bytes& message) {
    for (std::size_t i = 0; i + 1 < message.size(); i += BYTES_A_RACER) {
        if (message[i] == networkID) return message[i + 1];
    }
    return std::nullopt;
}

}  // namespace

void ResampleProgress(const RacerList& racers, double now, int numberOfLaps) {
    // The earliest of the newest reports: with 20.3, 20.1 and 20.4 it is 20.1. If no racer is
    // fresh it keeps its huge value, and the second loop touches nobody.
    double reportedByAll = std::numeric_limits<double>::max();
    for (const auto& racer : racers) {
        if (IsFresh(*racer, now)) reportedByAll = std::min(reportedByAll, racer->progressMap.back().time);
    }
    for (const auto& racer : racers) {
        if (IsFresh(*racer, now)) Resample(*racer, reportedByAll, numberOfLaps);
    }
}

Wire::Bytes Encode(const RacerList& racers) {
    Wire::Bytes message;
    // Positions follow the order of the list, so it must be sorted already.
    for (std::uint8_t position = 1; const auto& racer : racers) {
        message.push_back(static_cast<std::uint8_t>(racer->NetworkID));
        message.push_back(position++);
    }
    return message;
}

bool Apply(const Wire::Bytes& message, const RacerList& racers) {
    if (!IsRanking(message)) return false;
    int lastPosition = static_cast<int>(RacersIn(message));
    for (const auto& racer : racers) {
        const std::optional<int> position = PositionOf(racer->NetworkID, message);
        // With three racers in the message, the first one left out gets position 4 and the next
        // one 5.
        racer->SetRacePosition(position ? *position : ++lastPosition);
    }
    return true;
}

}  // namespace Standings

#pragma once

#include <optional>

#include "platform/multiplayer/wire/Messages.h"
#include "race/RaceFwd.h"

/// How the master of an online race decides who is ahead, and tells the others.
namespace Standings {

/// Reports arrive with different delays, so this sets every racer's progress to what it was at the latest moment that
/// all of them have reported. One that has been silent for seconds is left as it is. `now` is on the network clock.
void ResampleProgress(const RacerList& racers, double now, int numberOfLaps);

/// Two bytes a racer, in the order given: its network id, and its position from 1.
[[nodiscard]] Wire::Bytes Encode(const RacerList& racers);
/// Moves the racers that are still running. False, and nothing changes, unless the message gives each of the first
/// positions to one racer. One that it leaves out, having gone before the master had loaded the race, comes last.
bool Apply(const Wire::Bytes& message, const RacerList& racers);

}  // namespace Standings

/*
 * Loads the rounds once, lists those shown on the map in order, and answers lookups by position,
 * group and progress. Init must run before Instance gives anything but null. Lookups go through
 * IndexOf, which compares by value, so a clone is found as well as the original.
 */
#include "core/rounds/RoundDatabase.h"

#include <optional>

#include "core/GameManager.h"
#include "engine/assets/Fields.h"

namespace {

std::optional<RoundDatabase> database;

// Returns the first equal round's position, so two rounds that compare equal cannot be told apart.
int IndexOf(const RoundDatabase::Rounds& rounds, const Round& round) {
    const auto found = std::ranges::find_if(rounds, [&](const auto& other) { return *other == round; });
    return found == rounds.end() ? -1 : static_cast<int>(found - rounds.begin());
}

}  // namespace

void RoundDatabase::RoundGroup::Declare(Fields& fields) {
    fields.Add("kartClass", kartClass);
    fields.Add("rounds", rounds);
    fields.Add("showOnMap", showOnMap);
}

void RoundDatabase::Init() {
    database = Assets::Require<RoundDatabase>(resourcePath);
    for (const RoundGroup& group : database->roundGroups) {
        for (const auto& round : group.rounds) {
            // Hidden rounds get their class too, though they stay out of `AllRounds`.
            round->kartClass = group.kartClass;
            if (group.showOnMap) database->AllRounds.push_back(round);
        }
    }
    // GetNextRound and the start of a new career both use `AllRounds` without checking that it
    // holds something.
    if (database->AllRounds.empty()) throw ContentError("RoundDatabase.json: the game needs a round on the map");
}

RoundDatabase* RoundDatabase::Instance() {
    return database ? &*database : nullptr;
}

void RoundDatabase::Declare(Fields& fields) {
    fields.Add("roundGroups", roundGroups);
}

const RoundDatabase::Rounds& RoundDatabase::RoundsOf(KartClassType kartClass) const {
    // The class's integer value is the index, so the asset must list its groups in enum order. A
    // class without a group makes `at` throw.
    return roundGroups.at(static_cast<size_t>(kartClass)).rounds;
}

size_t RoundDatabase::RoundCount() const {
    size_t count = 0;
    for (const RoundGroup& group : roundGroups) count += group.rounds.size();
    return count;
}

int RoundDatabase::GetOverallRoundIndex(const Round& round) const {
    return IndexOf(AllRounds, round);
}

int RoundDatabase::GetGroupIndex(const Round& round) const {
    for (size_t group = 0; group < roundGroups.size(); ++group) {
        if (IndexOf(roundGroups[group].rounds, round) >= 0) return static_cast<int>(group);
    }
    return -1;
}

std::shared_ptr<Round> RoundDatabase::GetHighestAvailableRound() const {
    GameManager* game = GameManager::Instance();
    if (!game) return nullptr;

    // Searching from the end finds the furthest unlocked round. Tutorial and multiplayer rounds
    // are passed over, as are rounds without a record.
    const auto highest = std::find_if(AllRounds.rbegin(), AllRounds.rend(), [game](const auto& round) {
        const Round::SaveData* record = game->GetRoundData(round.get());
        return record && round->category == Round::Category::Game && record->state == Round::State::unlocked;
    });
    return highest == AllRounds.rend() ? nullptr : *highest;
}

std::shared_ptr<Round> RoundDatabase::GetNextRound(const Round& round) const {
    // With 10 rounds, index 3 gives 4, and index 9 gives min(10, 9) = 9. A round off the map has
    // index -1, which becomes 0. The addition must happen before the conversion to an unsigned
    // type.
    return AllRounds[std::min<size_t>(GetOverallRoundIndex(round) + 1, AllRounds.size() - 1)];
}

RoundDatabase::Rounds RoundDatabase::GetSubGroupRounds(const Round& round) const {
    const int index = GetOverallRoundIndex(round);
    if (index < 0) return {};

    const int group = GetGroupIndex(round);
    const auto first = AllRounds.begin() + index;
    // The run ends at the first round of another group or generation, so matching rounds beyond
    // such a break are not included.
    const auto end = std::find_if(first, AllRounds.end(), [&](const auto& later) {
        return later->generation != round.generation || GetGroupIndex(*later) != group;
    });
    return {first, end};
}

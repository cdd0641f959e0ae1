#pragma once

#include <memory>
#include <vector>

#include "core/rounds/Round.h"

/// Every round of the game, in one group for each kart class. It is loaded once at start-up, and races use clones.
/// Rounds are looked up by `Round::operator==`, so the clone of a round on the map finds its source.
class RoundDatabase {
public:
    using Rounds = std::vector<std::shared_ptr<Round>>;

    struct RoundGroup {
        KartClassType kartClass = KartClassType::Cadet;
        Rounds rounds;
        bool showOnMap = true;

        void Declare(Fields& fields);
    };

    static constexpr const char* resourcePath = "RoundDatabase";

    /// Throws `ContentError` when the asset is missing or has no first round.
    static void Init();
    /// Null until `Init`.
    [[nodiscard]] static RoundDatabase* Instance();
    void Declare(Fields& fields);

    [[nodiscard]] const Rounds& RoundsOf(KartClassType kartClass) const;
    /// Over all groups, shown or not: the number of records that a profile keeps.
    [[nodiscard]] size_t RoundCount() const;

    /// The position in `AllRounds`, or -1.
    [[nodiscard]] int GetOverallRoundIndex(const Round& round) const;
    /// The first group that holds the round, or -1.
    [[nodiscard]] int GetGroupIndex(const Round& round) const;
    /// The last unlocked career round; null when there is none.
    [[nodiscard]] std::shared_ptr<Round> GetHighestAvailableRound() const;
    /// The last round gives itself; one that is not on the map gives the first.
    [[nodiscard]] std::shared_ptr<Round> GetNextRound(const Round& round) const;
    /// The round and those that follow it in its group and generation; empty for one that is not on the map.
    [[nodiscard]] Rounds GetSubGroupRounds(const Round& round) const;

    std::vector<RoundGroup> roundGroups;  ///< by `KartClassType`
    Rounds AllRounds;                     ///< those on the map, in order; built by `Init`
};

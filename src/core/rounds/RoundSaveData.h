#pragma once

#include <algorithm>
#include <string>
#include <string_view>

/// The player's progress on one round; `Round::SaveData` to the rest of the game.
class RoundSaveData {
public:
    /// On the level map. Saved by number.
    enum class State { hidden, locked, unlocked };
    static constexpr int MAX_STARS = 3;

    RoundSaveData() = default;
    /// Never fails: a short text gives a blank record, and a part that is no number gives 0.
    explicit RoundSaveData(std::string_view serialized);

    /// The five values joined by ":", the times with at most four decimals.
    [[nodiscard]] std::string GetSerializedString() const;
    /// The same, written at the end of `text`.
    void AppendSerialized(std::string& text) const;

    [[nodiscard]] int stars() const { return stars_; }
    void SetStars(int stars) { stars_ = std::clamp(stars, 0, MAX_STARS); }

    State state = State::hidden;
    int coinsCollected = 0;
    float bestRaceTime = 0.0f;  ///< seconds
    float bestLapTime = 0.0f;   ///< seconds

private:
    int stars_ = 0;
};

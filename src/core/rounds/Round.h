#pragma once

#include <array>
#include <optional>

#include "core/catalogue/karts/KartData.h"
#include "core/rounds/RoundSaveData.h"
#include "core/rounds/TrophyInfo.h"
#include "track/items/TrackItemSet.h"
#include "track/pieces/TrackModelInfo.h"
#include "ui/popups/AvatarPopup.h"

class Template;

/// One race of the career: where, in what, against whom, and for which stars. A race runs on a `Clone`.
class Round final : public ITrackItemSetContainer {
public:
    /// Each says what its `starObjectives` are.
    enum class Mode {
        Conventional,    ///< the worst finishing place
        QualifyTime,     ///< the longest race time
        CollectCoins,    ///< the fewest coins
        BeatTheClock,    ///< the least time left on the clock
        ObstacleCourse,  ///< the longest race time
        Multiplayer,     ///< the worst finishing place
        PracticeLaps,    ///< never any stars
    };
    enum class Category { Game, Tutorial, Multiplayer };
    enum class SkinType { yellow, night, blue };
    /// Which of the two avatar messages the round has.
    enum class RaceAvatarMode { none, preRace, postRace, both };
    using State = RoundSaveData::State;
    using SaveData = RoundSaveData;

    void Declare(Fields& fields);

    /// The position in `RoundDatabase::AllRounds`; -1 for a round that is not on the map.
    [[nodiscard]] int roundIndex() const;
    /// The number that the player sees.
    [[nodiscard]] int roundNumber() const { return roundIndex() + 1; }

    [[nodiscard]] Brumblo::RaceTrack::TrackItemSet& TrackItems() override { return roundTrackItems; }
    /// The coins lying on the track that is loaded now, whichever round is asked; 0 without one.
    [[nodiscard]] static int TotalCoins();

    /// The best kart that the player owns for this round. One who owns none is given the class's first. Never null.
    [[nodiscard]] std::shared_ptr<KartData> GetBestLegalKart() const;
    /// The series and the description, on two lines and in upper case.
    [[nodiscard]] std::string GetDescriptionText() const;

    /// Shares nothing that a race changes. Its `overallRoundNumber` is this round's `roundNumber`.
    [[nodiscard]] std::shared_ptr<Round> Clone() const;

    /// By number, name, generation and mode.
    bool operator==(const Round& other) const;

    std::string name;
    std::string description;
    int overallRoundNumber = 0;  ///< names the profile's record; on the map it must equal `roundNumber`
    Category category = Category::Game;
    SkinType nodeSkin = SkinType::yellow;
    KartData::KartGenType generation = KartData::KartGenType::Vintage;
    KartClassType kartClass = KartClassType::Cadet;  ///< set from its group when the database loads
    std::string specificKartName;                    ///< part of the name of a kart that replaces the player's choice

    std::shared_ptr<const Template> track;
    std::shared_ptr<const Environment> environment;
    RenderOptions renderOptions;
    std::optional<TrackModelInfo> trackModelInfo;  ///< replaces the track's own pieces
    Brumblo::RaceTrack::TrackItemSet roundTrackItems;
    bool reverseTrackDirection = false;
    std::string weatherEffect;  ///< empty or "None" for none
    std::string signOverride;

    Mode mode = Mode::Conventional;
    int numberOfLaps = 0;
    int numberOfOpponents = 0;
    int playerStartingPosition = 0;                  ///< from 1
    float opponentDifficulty = 0.0f;                 ///< of the strongest bot, in percent
    float opponentDifficultySpread = 0.0f;           ///< each later bot is weaker by this / (racers - 1)
    float countDownTime = 0.0f;                      ///< seconds, in the modes that run against the clock
    std::array<float, 3> starObjectives{};           ///< for one, two and three stars
    std::array<int, 3> starRewards{10, 20, 30};      ///< coins, paid once for each star
    std::array<bool, 3> boosters{true, true, true};  ///< whether the skip, the first and the second booster are offered

    RaceAvatarMode avatarPopups = RaceAvatarMode::none;
    AvatarPopup avatarInfoPreRace;
    AvatarPopup avatarInfoPostRace;
    TrophyInfo trophyInfo;

private:
    mutable int cachedRoundIndex = -1;
};

[[nodiscard]] std::span<const std::string_view> DisplayNames(Round::Mode);
[[nodiscard]] std::span<const std::string_view> DisplayNames(Round::SkinType);

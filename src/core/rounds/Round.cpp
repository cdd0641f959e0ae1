/*
 * Binds a career round to its asset fields, finds its place on the map, picks the kart for it and
 * makes the copy that a race runs on. The place comes from RoundDatabase, which compares rounds
 * with the equality defined here, and is then cached in the round. Clone relies on that number, so
 * a copy still matches its source on the map. The display names at the end follow the order of
 * their enums.
 */
#include "core/rounds/Round.h"

#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "core/util/EnumExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/scene/loading/Template.h"
#include "race/items/Pickup.h"
#include "track/RaceTrack.h"
#include "track/environment/Environment.h"
#include "track/items/TrackItemManager.h"

// `kartClass` is not read from the asset here: RoundDatabase::Init sets it from the group that
// holds the round.
void Round::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("description", description);
    fields.Add("overallRoundNumber", overallRoundNumber);
    fields.Add("category", category);
    fields.Add("nodeSkin", nodeSkin);
    fields.Add("generation", generation);
    fields.Add("specificKartName", specificKartName);

    fields.Add("track", track);
    fields.Add("environment", environment);
    fields.Add("renderOptions", renderOptions);
    fields.Add("trackModelInfo", trackModelInfo);
    fields.Add("roundTrackItems", roundTrackItems);
    fields.Add("reverseTrackDirection", reverseTrackDirection);
    fields.Add("weatherEffect", weatherEffect);
    fields.Add("signOverride", signOverride);

    fields.Add("mode", mode);
    fields.Add("numberOfLaps", numberOfLaps);
    fields.Add("numberOfOpponents", numberOfOpponents);
    fields.Add("playerStartingPosition", playerStartingPosition);
    fields.Add("opponentDifficulty", opponentDifficulty);
    fields.Add("opponentDifficultySpread", opponentDifficultySpread);
    fields.Add("countDownTime", countDownTime);
    fields.Add("starObjectives", starObjectives);
    fields.Add("starRewards", starRewards);
    fields.Add("boosters", boosters);

    fields.Add("avatarPopups", avatarPopups);
    fields.Add("avatarInfoPreRace", avatarInfoPreRace);
    fields.Add("avatarInfoPostRace", avatarInfoPostRace);
    fields.Add("trophyInfo", trophyInfo);
}

int Round::roundIndex() const {
    const RoundDatabase* database = RoundDatabase::Instance();
    // Only a found position is kept. While the database is absent or does not list the round, the
    // value stays -1 and the next call looks again.
    if (cachedRoundIndex < 0 && database) cachedRoundIndex = database->GetOverallRoundIndex(*this);
    return cachedRoundIndex;
}

int Round::TotalCoins() {
    const auto raceTrack = RaceTrack::Instance();
    const auto manager = raceTrack ? raceTrack->GetComponent<TrackItemManager>() : nullptr;
    if (!manager) return 0;
    const auto* roundItems = manager->RoundItems();
    // Coins come from two sets, the track's own items and those added by the round, and the second
    // set may be absent.
    return manager->trackItems.CountOf(Pickup::COIN) + (roundItems ? roundItems->CountOf(Pickup::COIN) : 0);
}

std::shared_ptr<KartData> Round::GetBestLegalKart() const {
    auto candidates = GameData::KartsOf(generation);
    std::erase_if(candidates, [this](const auto& kart) { return kart->kartClass != KartClassRacedIn(kartClass); });
    // A generation without a kart of this class falls back to the catalogue's first kart, so the
    // list is never empty from here on.
    if (candidates.empty()) candidates.push_back(GameData::karts().front());

    const auto isOwned = [](const auto& kart) { return kart->Purchased(); };
    // The search runs backwards, so the owned kart that stands latest in the catalogue's order
    // wins. If the player owns the first and third of four candidates, the third is returned.
    const auto best = std::find_if(candidates.rbegin(), candidates.rend(), isOwned);
    if (best != candidates.rend()) return *best;

    Log::Info("Auto-purchasing the free kart...");
    candidates.front()->Grant();
    return candidates.front();
}

std::string Round::GetDescriptionText() const {
    return Text::ToUpper(EnumExtensions::GetDisplayName(generation) + " KARTING SERIES\n" + description);
}

std::shared_ptr<Round> Round::Clone() const {
    // Asking for the number first also fills the cached index, which the copy below then carries
    // along.
    const int number = roundNumber();
    auto clone = std::make_shared<Round>(*this);
    clone->overallRoundNumber = number;
    // The copy constructor copies the members as they are, so items and popups are cloned
    // separately to keep a race from changing the source. The track and environment stay shared,
    // as they are const.
    clone->roundTrackItems = roundTrackItems.Clone();
    if (trackModelInfo) clone->trackModelInfo = trackModelInfo->Clone();
    clone->avatarInfoPreRace = avatarInfoPreRace.Clone();
    clone->avatarInfoPostRace = avatarInfoPostRace.Clone();
    return clone;
}

bool Round::operator==(const Round& other) const {
    return overallRoundNumber == other.overallRoundNumber && name == other.name && generation == other.generation &&
           mode == other.mode;
}

std::span<const std::string_view> DisplayNames(Round::Mode) {
    // The names are listed in the enum's order, and a new mode needs its name at the same
    // position. Static storage keeps the returned span valid after the call.
    static constexpr std::string_view names[] = {"Conventional",   "Qualify Time",    "Coin Collection",
                                                 "Beat The Clock", "Obstacle Course", "Multiplayer Race",
                                                 "Practice Laps"};
    return names;
}

std::span<const std::string_view> DisplayNames(Round::SkinType) {
    static constexpr std::string_view names[] = {"Yellow", "Night", "Blue"};
    return names;
}

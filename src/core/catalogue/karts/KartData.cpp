/*
 * Builds, loads, buys and selects karts, and matches them against rounds. A kart's generation is
 * not among its loaded fields; `KartsData::Prepare` sets it from the list that holds the kart, and
 * both the save key and the round checks depend on it.
 */
#include "core/catalogue/karts/KartData.h"

#include "core/catalogue/karts/KartGenerationData.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/RoundDatabase.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"

namespace Game_Data {

std::shared_ptr<KartData> KartData::DefaultKartData(std::string name, KartGenType generation) {
    auto kart = std::make_shared<KartData>();
    kart->name = std::move(name);
    kart->generation = generation;
    // Must keep the order of `ENGINE`, `TIRES` and `CHASSIS`, which index this list.
    for (const char* upgradeName : {"Engine", "Tires", "Chassis"})
        kart->upgrades.push_back(KartUpgrade::DefaultKartUpgrade(upgradeName));
    return kart;
}

void KartData::Declare(Fields& fields) {
    ShopItem::Declare(fields);
    fields.Add("kartClass", kartClass);
    fields.Add("chassisColorName", chassisColorName);
    fields.Add("kartDecalsName", kartDecalsName);
    fields.Add("onSaleFlavourText", onSaleFlavourText);
    fields.Add("upgrades", upgrades);
}

// Paying comes first, so a failed purchase hands out no cosmetics. A kart without decals just
// skips that grant.
bool KartData::Buy() {
    if (!ShopItem::Buy()) return false;
    if (const auto colour = SelectedChassisColor()) colour->Grant();
    if (const auto decals = SelectedKartDecals()) decals->Grant();
    return true;
}

void KartData::Activate() const {
    PlayerSettings* profile = PlayerSettings::Local();
    if (!profile) return;
    profile->selectedKartKey = Key();
    GameSaver::SoftSave();
}

std::shared_ptr<const CosmeticData> KartData::SelectedChassisColor() const {
    return Selected(CosmeticData::CosmeticType::ChassisColor, chassisColorName);
}

std::shared_ptr<const CosmeticData> KartData::SelectedKartDecals() const {
    return Selected(CosmeticData::CosmeticType::KartDecals, kartDecalsName);
}

bool KartData::IsLegalForRound(const Round& round) const {
    if (const PlayerSettings* profile = PlayerSettings::Local(); profile && profile->tutorialActive) return true;
    const int group = RoundDatabase::Instance()->GetGroupIndex(round);
    if (generation == round.generation && group == static_cast<int>(kartClass)) return true;
    Log::Info("Selected kart was not legal for this round!");
    return false;
}

// The null test must stay first, as the rest reads the round. A championship round maps to
// `International`, so an `International` kart of its generation is relevant there once the round
// number reaches `roundRequired`.
bool KartData::IsRelevantToRound(const Round* round) const {
    return round && round->roundNumber() >= roundRequired && round->generation == generation &&
           KartClassRacedIn(round->kartClass) == kartClass;
}

// The generation is part of the key, so it must be set before `Key` is first called, and karts of
// different generations may share a save key. A `Sprint` kart's key starts with
// "kart:sprint_class:".
std::string KartData::MakeKey() const {
    return "kart:" + KartGenerationData::GetSaveKeyForGeneration(generation) + ":" + saveKey;
}

}  // namespace Game_Data

#include "core/catalogue/Upgrade.h"

#include <algorithm>

#include "core/profile/PlayerSettings.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"

namespace Game_Data {

void Upgrade::PipSetting::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("setting", setting);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
}

Upgrade Upgrade::DefaultKartUpgrade(std::string name) {
    // One look for each number of pips bought, from none to all of them.
    constexpr const char* PIP_NAMES[] = {"No pips purchased", "Purchased 1 pip", "Purchased 2 pips",
                                         "Purchased 3 pips"};
    Upgrade upgrade;
    upgrade.name = std::move(name);
    upgrade.maxPips = static_cast<int>(std::size(PIP_NAMES)) - 1;
    for (const char* pipName : PIP_NAMES) upgrade.perPipOffsets.emplace_back().name = pipName;
    return upgrade;
}

void Upgrade::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("startCost", startCost);
    fields.Add("maxCost", maxCost);
    fields.Add("startPips", startPips);
    fields.Add("maxPips", maxPips);
    fields.Add("meshId", meshId);
    fields.Add("textureId", textureId);
    fields.Add("perPipOffsets", perPipOffsets);

    // Karts share the looks of their pips and differ in the tuning, which can therefore be written as one row.
    const auto row = fields.Take("settings");
    if (!row) return;
    const auto settings = row->As<std::vector<float>>();
    if (settings.size() != perPipOffsets.size()) row->Fail("must have one value for each of \"perPipOffsets\"");
    for (size_t i = 0; i < settings.size(); ++i) perPipOffsets[i].setting = settings[i];
}

int Upgrade::Cost() const {
    if (Pips() + 1 >= maxPips) return maxCost;
    // Compared with the given pips, not with 0: an upgrade that starts with some sells one later pip at this price.
    if (startPips == cachedPipPurchases) return startCost;
    const int steps = maxPips - startPips - 1;
    const int step = Math::RoundToInt(static_cast<float>(maxCost - startCost) / static_cast<float>(steps));
    return startCost + step * cachedPipPurchases;
}

bool Upgrade::Buy() {
    PlayerSettings* profile = PlayerSettings::Local();
    if (Maxed() || !profile || !profile->TrySpend(Cost(), CurrencyType::coins)) return false;
    ++cachedPipPurchases;
    GameSaver::SoftSave();
    return true;
}

void Upgrade::SetSaveKey(std::string_view text) {
    if (const auto count = Text::Parse<int>(text)) RestorePipPurchases(*count);
}

void Upgrade::RestorePipPurchases(int count) {
    cachedPipPurchases = std::clamp(count, 0, std::max(maxPips - startPips, 0));
}

const Upgrade::PipSetting& Upgrade::CurrentPip() const {
    static const PipSetting neutral;
    if (perPipOffsets.empty()) return neutral;
    return perPipOffsets[std::min(static_cast<size_t>(cachedPipPurchases), perPipOffsets.size() - 1)];
}

}  // namespace Game_Data

#pragma once

#include "core/catalogue/DressedItem.h"
#include "core/catalogue/Upgrade.h"
#include "core/catalogue/karts/KartClassType.h"

namespace Game_Data {

/// A kart of the catalogue. The record is shared for the whole run: change a `Clone` for one race or one preview.
class KartData final : public DressedItem {
public:
    enum class KartGenType { Vintage, Sprint, Super };
    using KartUpgrade = Upgrade;
    /// Places in `upgrades`.
    static constexpr size_t ENGINE = 0, TIRES = 1, CHASSIS = 2;

    /// A kart with three default upgrades.
    [[nodiscard]] static std::shared_ptr<KartData> DefaultKartData(std::string name, KartGenType generation);
    void Declare(Fields& fields);

    /// The chassis colour and decals that it wears come with it.
    bool Buy() override;
    /// Makes it the player's kart, and saves.
    void Activate() const;

    /// What is applied, else the kart's default, else null.
    [[nodiscard]] std::shared_ptr<const CosmeticData> SelectedChassisColor() const;
    [[nodiscard]] std::shared_ptr<const CosmeticData> SelectedKartDecals() const;

    /// Whether it is of the round's generation and group; in the tutorial any kart is. Logs a refusal.
    [[nodiscard]] bool IsLegalForRound(const Round& round) const;
    /// Whether a player at that round could buy it and race it; false for null.
    [[nodiscard]] bool IsRelevantToRound(const Round* round) const;

    [[nodiscard]] std::shared_ptr<KartData> Clone() const { return std::make_shared<KartData>(*this); }

    KartGenType generation = KartGenType::Vintage;  ///< set from its list when the catalogue loads
    KartClassType kartClass = KartClassType::Cadet;
    std::string chassisColorName;
    std::string kartDecalsName;                                                ///< empty for none
    std::vector<std::string> onSaleFlavourText = std::vector<std::string>(4);  ///< the lines of its sale banner
    std::vector<KartUpgrade> upgrades;

private:
    [[nodiscard]] std::string MakeKey() const override;
};

}  // namespace Game_Data

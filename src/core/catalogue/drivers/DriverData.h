#pragma once

#include "core/catalogue/DressedItem.h"
#include "core/catalogue/Upgrade.h"

namespace Game_Data {

/// A driver of the catalogue. The record is shared for the whole run: change a `Clone` for one race or one preview.
/// Two drivers are equal when their save keys are.
class DriverData final : public DressedItem {
public:
    enum class DriverType { Player, AI, Special };
    enum class DriverCatagory { Pro, Amateur };
    /// Saved by number: add new ones at the end.
    enum class Nationality {
        // clang-format off
        USA, JPN, GBR, AUS, GER, CAN, FRA, ITA, CHN, SUI, RUS, KOR, NED, IRL, BRA, DEN, ESP, THA, NOR, SWE, NZL
        // clang-format on
    };
    using DriverUpgrade = Upgrade;

    static constexpr float startingBoostIncreasePerFitnessPoint = 0.8f;
    static constexpr int MAX_RACE_NUMBER = 99;

    void Declare(Fields& fields);

    /// The helmet and the suit that the driver wears come too; the headwear does not.
    bool Buy() override;
    /// Makes this the player's driver, and saves.
    void Activate() const;

    /// What is applied, else the driver's default, else null.
    [[nodiscard]] std::shared_ptr<const CosmeticData> SelectedHelmet() const;
    [[nodiscard]] std::shared_ptr<const CosmeticData> SelectedRacingSuit() const;
    [[nodiscard]] std::shared_ptr<const CosmeticData> SelectedHeadwear() const;

    [[nodiscard]] float Fitness() const;
    /// The push off the grid, which is all that fitness buys.
    [[nodiscard]] float StartingBoost() const { return Fitness() * startingBoostIncreasePerFitnessPoint; }

    [[nodiscard]] std::shared_ptr<DriverData> Clone() const { return std::make_shared<DriverData>(*this); }

    bool operator==(const DriverData& other) const { return saveKey == other.saveKey; }

    DriverType driverType = DriverType::Player;
    DriverCatagory catagory = DriverCatagory::Pro;
    Nationality nationality = Nationality::USA;
    int raceNumber = 0;
    std::string driverName;  ///< of the model
    std::string helmetName;
    std::string racingSuitName;
    std::string headwearName;
    std::string aiChassisColorName;  ///< what a bot's kart wears; empty to keep the kart's own
    std::string aiKartDecalsName;
    std::vector<DriverUpgrade> upgrades;  ///< the fitness alone

private:
    [[nodiscard]] std::string MakeKey() const override { return "driver:" + saveKey; }
};

[[nodiscard]] std::span<const std::string_view> DisplayNames(DriverData::Nationality);

}  // namespace Game_Data

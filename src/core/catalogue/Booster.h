#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/CoreFwd.h"
#include "core/catalogue/CurrencyType.h"

class Fields;
class Texture;

namespace Game_Data {

/// A consumable that is bought in stock: more power or grip for one single-player race, or a skipped round.
class Booster : public std::enable_shared_from_this<Booster> {
public:
    enum class Type { VarnothOil, newTires, skipRound };
    enum class Style {
        racePassive,   ///< works in the next race while it is switched on
        immediateUse,  ///< used at once; always counts as switched on
    };

    void Declare(Fields& fields);

    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isAvailable() const { return quantity > 0; }

    /// Only pays: the caller adds `amountPerPurchase` to the stock. False when the player cannot afford it.
    bool Buy() const;
    /// Takes one from the stock and saves. False when it is switched off or there is none.
    bool Use();

    /// These switch a `racePassive` booster that is in stock, and leave any other alone.
    void Activate();
    void Deactivate();
    void Toggle();

    std::string displayName;
    Type type = Type::VarnothOil;
    Style style = Style::racePassive;
    std::shared_ptr<const Texture> iconSprite;
    int quantity = 0;  ///< in stock
    int amountPerPurchase = 0;
    CurrencyType currency = CurrencyType::coins;
    int price = 0;
    std::string description;
    float engineHPIncrease = 0.0f;      ///< added to the engine's torque multiplier
    float tyreGripIncrease = 0.0f;      ///< newtons of lateral grip, front and rear
    float tyreGripIncreaseLong = 0.0f;  ///< newtons of longitudinal grip at the rear
    std::string buySound;

private:
    [[nodiscard]] bool CanBeSwitched() const;
};

[[nodiscard]] std::span<const std::string_view> DisplayNames(Booster::Type);

}  // namespace Game_Data

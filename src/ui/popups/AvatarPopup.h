#pragma once

#include <memory>
#include <string>

#include "core/catalogue/CurrencyType.h"
#include "engine/math/Color.h"

class Fields;
class Texture;

/// Something that the race manager has to say, before or after a round or in the tutorial. Sizes are canvas units.
struct AvatarPopup {
    enum class AvatarChar { bix };
    enum class SpecialActionType { none, GiftGems, GiftCoins, ChampionshipPrize };

    struct ButtonTemplate {
        enum class buttonMode { none, text, currency, time };

        void Declare(Fields& fields);

        buttonMode mode = buttonMode::none;
        std::string text;
        Color color{0.3f, 1.0f, 0.0f, 1.0f};
    };

    void Declare(Fields& fields);

    /// A copy that has not been shown.
    [[nodiscard]] AvatarPopup Clone() const;

    AvatarChar avatar = AvatarChar::bix;
    int bubbleTopPos = 555;
    int bubbleHeight = 1334;
    std::string text;
    std::string subText;  ///< the picture's heading
    std::shared_ptr<const Texture> graphic;
    int amount = 0;  ///< shown on a currency button, and given by a gift
    CurrencyType currency = CurrencyType::coins;
    bool showOnlyOnce = false;
    ButtonTemplate middleButton;
    SpecialActionType specialAction = SpecialActionType::none;

    bool shown = false;  ///< set when a show-once message is displayed; it is for the caller to check
};

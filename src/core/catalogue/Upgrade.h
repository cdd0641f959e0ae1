#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CoreFwd.h"
#include "engine/math/Vector3.h"

class Fields;

namespace Game_Data {

/// A row of pips on a kart or a driver, bought one at a time with coins. A copy shares nothing with its source.
class Upgrade {
public:
    /// What the upgraded part is like with a given number of pips bought.
    struct PipSetting {
        std::string name;
        float setting = 0.0f;  ///< the tuning value that the kart is built with
        Vector3 position;      ///< metres from the part's place on the kart
        Vector3 rotation;      ///< Euler degrees
        Vector3 scale{1.0f, 1.0f, 1.0f};

        void Declare(Fields& fields);
    };

    /// Three free pips that change nothing.
    [[nodiscard]] static Upgrade DefaultKartUpgrade(std::string name);
    void Declare(Fields& fields);

    /// Given and bought together.
    [[nodiscard]] int Pips() const { return startPips + cachedPipPurchases; }
    [[nodiscard]] bool Maxed() const { return Pips() >= maxPips; }
    /// The price of the next pip, in coins.
    [[nodiscard]] int Cost() const;
    /// Buys the next pip and saves. False, with nothing changed, when maxed or unaffordable.
    bool Buy();
    /// The pips bought, as the profile stores them. A text that is no integer changes nothing.
    [[nodiscard]] std::string SaveKey() const { return std::to_string(cachedPipPurchases); }
    void SetSaveKey(std::string_view text);
    /// Sets the pips bought, brought into the range that can be bought.
    void RestorePipPurchases(int count);

    [[nodiscard]] float Setting() const { return CurrentPip().setting; }
    [[nodiscard]] Vector3 Position() const { return CurrentPip().position; }
    [[nodiscard]] Vector3 Rotation() const { return CurrentPip().rotation; }
    [[nodiscard]] Vector3 Scale() const { return CurrentPip().scale; }

    std::string name;
    int startCost = 0;  ///< of the first pip that can be bought
    int maxCost = 0;    ///< of the last
    int startPips = 0;  ///< given without buying
    int maxPips = 0;
    int meshId = 0;
    int textureId = 0;
    std::vector<PipSetting> perPipOffsets;  ///< by the number of pips bought; the last serves for any beyond
    int cachedPipPurchases = 0;             ///< pips bought

private:
    [[nodiscard]] const PipSetting& CurrentPip() const;
};

}  // namespace Game_Data

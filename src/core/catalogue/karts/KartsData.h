#pragma once

#include "core/catalogue/ItemsOnSaleData.h"
#include "core/catalogue/karts/KartGenerationData.h"

namespace Game_Data {

/// Every kart, by generation, and their one rotation of daily specials.
struct KartsData : ItemsOnSaleData<KartData> {
    /// Generation by generation; built when the catalogue loads.
    static inline Items allKarts;

    void Declare(Fields& fields);
    /// Tells each kart its generation, lists them all and starts the rotation.
    void Prepare();
    /// Favours the karts that the player's furthest round could be raced in.
    void RefreshItemsOnSale();

    std::vector<KartGenerationData> kartGenerations;  ///< by `KartData::KartGenType`
};

}  // namespace Game_Data

using Game_Data::KartsData;

#pragma once

#include "core/catalogue/ItemsOnSaleData.h"
#include "core/catalogue/drivers/DriverData.h"

namespace Game_Data {

/// Every driver, and their rotation of daily specials.
struct DriversData : ItemsOnSaleData<DriverData> {
    /// Those that bots race as, in catalogue order; built when the catalogue loads.
    static inline Items allAIDrivers;

    void Declare(Fields& fields);
    /// Lists the bots' drivers and starts the rotation.
    void Prepare();

    Items items;  ///< a new install gets the first
};

}  // namespace Game_Data

using Game_Data::DriversData;

/*
 * Loads the drivers and lists the bots' ones apart, as pointers to the same records, before
 * starting the rotation over all of them.
 */
#include "core/catalogue/drivers/DriversData.h"

#include "engine/assets/Fields.h"

namespace Game_Data {

void DriversData::Declare(Fields& fields) {
    fields.Add("onSaleSettings", onSaleSettings);
    fields.Add("items", items);
}

void DriversData::Prepare() {
    allAIDrivers = items;
    std::erase_if(allAIDrivers, [](const auto& driver) { return driver->driverType != DriverData::DriverType::AI; });
    Init(items);
}

}  // namespace Game_Data

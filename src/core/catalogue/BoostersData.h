#pragma once

#include <vector>

#include "core/catalogue/Booster.h"

namespace Game_Data {

/// Every booster.
struct BoostersData {
    std::vector<std::shared_ptr<Booster>> items;  ///< saves know a booster by its place here
};

}  // namespace Game_Data

using Game_Data::BoostersData;

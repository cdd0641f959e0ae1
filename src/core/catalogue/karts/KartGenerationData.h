#pragma once

#include "core/catalogue/karts/KartData.h"

namespace Game_Data {

/// The karts of one generation.
struct KartGenerationData {
    static constexpr std::string_view VintageSaveKey = "vintage_class";
    static constexpr std::string_view SprintSaveKey = "sprint_class";
    static constexpr std::string_view SuperSaveKey = "super_class";

    /// Empty for a number that is no generation.
    [[nodiscard]] static std::string GetSaveKeyForGeneration(KartData::KartGenType generation);
    /// `Vintage` for a key that is none of the three.
    [[nodiscard]] static KartData::KartGenType GetGenerationForSaveKey(std::string_view key);

    void Declare(Fields& fields);

    std::vector<std::shared_ptr<KartData>> items;  ///< in shop order, which within a class is weakest first
};

}  // namespace Game_Data

using Game_Data::KartGenerationData;

/*
 * Loads one generation's karts and translates between generations and the keys that saves know
 * them by.
 */
#include "core/catalogue/karts/KartGenerationData.h"

#include "engine/assets/Fields.h"

namespace Game_Data {

std::string KartGenerationData::GetSaveKeyForGeneration(KartData::KartGenType generation) {
    switch (generation) {
        case KartData::KartGenType::Vintage: return std::string(VintageSaveKey);
        case KartData::KartGenType::Sprint: return std::string(SprintSaveKey);
        case KartData::KartGenType::Super: return std::string(SuperSaveKey);
    }
    // Reached only by a number outside the enum, such as 3, which `KartsData::Prepare` would cast
    // from a fourth list.
    return {};
}

KartData::KartGenType KartGenerationData::GetGenerationForSaveKey(std::string_view key) {
    if (key == SprintSaveKey) return KartData::KartGenType::Sprint;
    if (key == SuperSaveKey) return KartData::KartGenType::Super;
    // Also the answer for `VintageSaveKey` itself, which therefore needs no test above.
    return KartData::KartGenType::Vintage;
}

void KartGenerationData::Declare(Fields& fields) {
    fields.Add("items", items);
}

}  // namespace Game_Data

#pragma once

#include <memory>
#include <string>

#include "race/RaceFwd.h"
#include "track/environment/RenderOptions.h"

class Fields;
struct Material;

/// A round's podium sequence. The podium fills the second group of fields in, on a clone.
struct TrophyInfo {
    static constexpr const char* None = "None";

    void Declare(Fields& fields);
    /// Everything but `IsMultiplayer`.
    [[nodiscard]] TrophyInfo Clone() const;

    bool showTrophySequence = false;  ///< whether improving one's stars leads to the podium
    std::string trophyName;
    std::shared_ptr<const Material> PodiumBackgroundMaterial;  ///< null keeps the scene's own

    int PlayerRanking = 0;
    RacerList RacerData;  ///< by finishing place
    std::shared_ptr<const ::Environment> Environment;
    ::RenderOptions RenderOptions;
    bool IsMultiplayer = false;
};

/*
 * Registers three fields by name with `Fields`, and copies a whole record with multiplayer off,
 * the copy sharing the original's material and environment.
 */
#include "core/rounds/TrophyInfo.h"

#include "engine/assets/Fields.h"
#include "engine/render/resources/Material.h"

void TrophyInfo::Declare(Fields& fields) {
    fields.Add("showTrophySequence", showTrophySequence);
    fields.Add("trophyName", trophyName);
    fields.Add("PodiumBackgroundMaterial", PodiumBackgroundMaterial);
}

TrophyInfo TrophyInfo::Clone() const {
    TrophyInfo clone = *this;
    clone.IsMultiplayer = false;
    return clone;
}

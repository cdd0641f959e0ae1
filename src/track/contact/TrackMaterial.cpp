/*
 * Loads a track material's settings by name and picks one of its impact sounds at random.
 */
#include "track/contact/TrackMaterial.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/GlobalRandom.h"
#include "engine/render/resources/Material.h"

namespace Brumblo::RaceTrack {

std::shared_ptr<const AudioClip> TrackMaterial::GetRandomImpactSound() const {
    // An empty list leaves no index to draw, so the answer is null and the caller has to allow for
    // that.
    if (impactSounds.empty()) return nullptr;
    return impactSounds[GlobalRandom::Range(0, static_cast<int>(impactSounds.size()))];
}

void TrackMaterial::Declare(Fields& fields) {
    fields.Add("material", material);
    fields.Add("surface", surface);
    fields.Add("impactSounds", impactSounds);
    fields.Add("particleEffects", particleEffects);
    fields.Add("texUScale", texUScale);
    fields.Add("showRacingLine", showRacingLine);
}

}  // namespace Brumblo::RaceTrack

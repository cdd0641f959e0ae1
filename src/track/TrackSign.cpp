/*
 * Covers a sign with a named texture by way of its overlay renderer, and destroys the overlay when
 * no name is given or the texture can't be loaded.
 */
#include "track/TrackSign.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Texture.h"

void TrackSign::Declare(Fields& fields) {
    fields.Require("signBase", signBase);
    fields.Add("signOverlay", signOverlay);
    fields.Add("isWideFormat", isWideFormat);
}

void TrackSign::SetSignOverride(std::string_view name) {
    if (!name.empty() && name != None && TryShow(name)) return;
    if (signOverlay) signOverlay->gameObject().DestroyImmediate();
}

bool TrackSign::TryShow(std::string_view name) {
    Log::Info("Overriding sign texture to {}", name);
    const std::string pictureName = fmt::format("{}{}", name, isWideFormat ? "_wide" : "");
    auto picture = Assets::Load<Texture>("Signs/" + pictureName);
    if (!picture) {
        Log::Warning("Sign texture not found! {}", pictureName);
        return false;
    }
    if (signOverlay) {
        // The base's material has to be assigned before the picture is set, since assigning it
        // afterwards would replace the material that holds the picture.
        signOverlay->material = signBase->material;
        signOverlay->OwnMaterial().baseMap = std::move(picture);
    }
    return true;
}

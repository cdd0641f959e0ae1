#include "track/scenery/NightMaterial.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Texture.h"

namespace {

constexpr float DARK_ZENITH = 0.3f;  ///< in its brightest channel

bool IsNight() {
    const auto& skybox = RenderSettings::Current().skybox;
    if (!skybox || !skybox->skyFaces[Material::UpTex]) return false;
    const Color zenith = skybox->skyFaces[Material::UpTex]->GetPixel(0, 0);
    return std::max({zenith.r, zenith.g, zenith.b}) < DARK_ZENITH;
}

}  // namespace

void NightMaterial::Declare(Fields& fields) {
    fields.Require("material", material);
}

// Items are made before the round's sky is, so this cannot be decided at creation.
void NightMaterial::Start() {
    if (const auto renderer = GetComponent<Renderer>(); renderer && IsNight()) renderer->material = material;
}

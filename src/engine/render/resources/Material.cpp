/*
 * Settles a material's place in the drawing order and reads materials from JSON, with the strings
 * in `Declare` as the names of the fields.
 */
#include "engine/render/resources/Material.h"

#include "engine/assets/Fields.h"
#include "engine/render/resources/Texture.h"

namespace {

constexpr int DECAL_HEAD_START = 100;  // a mark on the ground lies under any smoke, however far off

}  // namespace

int Material::Queue() const {
    if (renderQueue) return *renderQueue;
    // A blended decal gets 2900: after cutout surfaces at 2450, but before other blended ones at
    // 3000. An explicit `renderQueue` has already won by here, and on an opaque or cutout material
    // `decal` does not alter the queue.
    if (IsTransparent()) return TRANSPARENT_QUEUE - (decal ? DECAL_HEAD_START : 0);
    return blend == Blend::Cutout ? CUTOUT_QUEUE : OPAQUE_QUEUE;
}

void Material::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("shader", shader);
    fields.Add("blend", blend);
    fields.Add("baseColor", baseColor);
    fields.Add("baseMap", baseMap);
    fields.Add("textureScale", textureScale);
    fields.Add("textureOffset", textureOffset);
    fields.Add("detailMap", detailMap);
    fields.Add("detailScale", detailScale);
    fields.Add("gloss", gloss);
    fields.Add("metallic", metallic);
    fields.Add("specColor", specColor);
    fields.Add("emission", emission);
    fields.Add("alphaCutoff", alphaCutoff);
    fields.Add("doubleSided", doubleSided);
    fields.Add("fog", fog);
    fields.Add("decal", decal);
    fields.Add("holdsSnow", holdsSnow);
    fields.Add("renderQueue", renderQueue);
    fields.Add("skyFaces", skyFaces);
    fields.Add("skyClouds", skyClouds);
}

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
    auto material = std::make_shared<Material>();
    // Set before reading, so that a name in the JSON replaces it.
    material->name = file.name();
    Read(file.ReadJson(), *material);
    return material;
}

/*
 * Finds the renderers under each part of a kart and swaps their materials, either for a ready-made
 * one loaded by name or for a new one made around a named texture. Both routes end in
 * ApplyMaterialToPart, which asks GetTransformsForPartType where the part hangs. Nothing is stored
 * here between calls: what lasts is the material on each renderer, and the name filter compares
 * with the material a renderer holds now, not with the one it began with.
 */
#include "karts/paint/VehiclePaintShop.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "karts/animation/VehicleAnimator.h"
#include "track/util/TransformExtensions.h"

namespace VehiclePaintShop {
namespace {

// The folders end in a slash because PathOf joins folder and name with nothing between them.
constexpr std::string_view paintShopChassisFolder = "PaintShop/Chassis/";
constexpr std::string_view paintShopWheelsFolder = "PaintShop/Wheels/";
constexpr std::string_view paintShopEnginesFolder = "PaintShop/Engines/";
constexpr std::string_view paintShopTexturesFolder = "PaintShop/Textures/";
constexpr std::string_view DEFAULT_MATERIAL = "PaintShop/Default Materials/SimpleLit";

constexpr Color BLACKOUT_SHEEN{0.1f, 0.1f, 0.1f};
constexpr float BLACKOUT_GLOSS = 0.5f;

std::string PathOf(std::string_view folder, std::string_view name) {
    return std::string(folder).append(name);
}

/// Not the particle systems that hang from a kart: exhaust takes no paint.
std::vector<Handle<Renderer>> MeshRenderersUnder(GameObject& object) {
    auto renderers = object.GetComponentsInChildren<Renderer>(true);
    std::erase_if(renderers, [](const Handle<Renderer>& renderer) {
        return !renderer.As<MeshRenderer>() && !renderer.As<SkinnedMeshRenderer>();
    });
    return renderers;
}

// The base may be shared with other renderers, so it is copied before a caller sets its own
// texture on it; writing to the base would repaint them all. If the default material cannot be
// loaded either, a plain Material stands in, so the result is never null.
std::shared_ptr<Material> CopyOf(std::shared_ptr<const Material> base) {
    if (!base) base = TryLoadMaterialFromResource(DEFAULT_MATERIAL);
    return std::make_shared<Material>(base ? *base : Material());
}

// The wheel slots go in pairs, 0 and 1 for the front axle, 2 and 3 for the rear. Empty slots are
// dropped because ApplyMaterialToPart dereferences each handle it gets.
std::vector<Handle<Transform>> WheelsOfAxle(const VehicleAnimator& vehicle, std::size_t leftSlot) {
    std::vector slots{vehicle.wheelModels[leftSlot], vehicle.wheelModels[leftSlot + 1]};
    std::erase(slots, Handle<Transform>());
    return slots;
}

// The names come back without their folder, the form that ApplyMaterialsToKart takes, since it
// puts the folder in front again.
std::vector<std::string> MaterialNamesIn(std::string_view folder) {
    std::vector<std::string> names = Assets::List<Material>(folder);
    // "PaintShop/Wheels/Gold" has its last slash at 16, so 17 characters go and "Gold" is left.
    // Without a slash, npos + 1 wraps to 0 and nothing is erased.
    for (std::string& name : names) name.erase(0, name.rfind('/') + 1);
    return names;
}

}  // namespace

void ApplyTexturesToKart(const VehicleAnimator& vehicle, std::string_view chassisTextureName,
                         std::string_view bodyKitTextureName, std::string_view wheelFrontTextureName,
                         std::string_view wheelRearTextureName, std::string_view engineTextureName,
                         const std::shared_ptr<const Material>& wheelMaterial) {
    // A blackout must cover the whole body, whatever its materials are called, so both body calls
    // then go without a filter. The chassis name alone decides this.
    const bool blackout = chassisTextureName == BLACKOUT;
    ApplyTextureToPart(vehicle, chassisTextureName, PartType::Chassis, blackout ? "" : "chassis");
    ApplyTextureToPart(vehicle, bodyKitTextureName, PartType::Chassis, blackout ? "" : "bodykit");
    ApplyTextureToPart(vehicle, wheelFrontTextureName, PartType::FrontWheels, "", wheelMaterial);
    ApplyTextureToPart(vehicle, wheelRearTextureName, PartType::RearWheels, "", wheelMaterial);
    ApplyTextureToPart(vehicle, engineTextureName, PartType::Engine);
}

void ApplyTextureToPart(const VehicleAnimator& vehicle, std::string_view textureName, PartType part,
                        std::string_view replaceMaterialName, const std::shared_ptr<const Material>& baseMaterial) {
    if (textureName.empty()) return;
    auto texture = TryLoadTextureFromResource(PathOf(paintShopTexturesFolder, textureName));
    if (!texture) return Log::Info("[VehiclePaintShop] Failed to load texture \"{}\"", textureName);
    // One new material serves all the renderers of the part. Blackout ignores `baseMaterial`, so
    // blacked-out tyres show nothing of the wheel material.
    const auto material = textureName == BLACKOUT ? CreateBlackoutMaterial() : CopyOf(baseMaterial);
    material->baseMap = std::move(texture);
    ApplyMaterialToPart(vehicle, material, part, replaceMaterialName);
}

void ApplyMaterialToPart(const VehicleAnimator& vehicle, const std::shared_ptr<const Material>& material, PartType part,
                         std::string_view replaceMaterialName) {
    const std::string wanted = Text::ToLower(replaceMaterialName);
    // A part that the kart lacks gives an empty list, and the call does nothing.
    for (const Handle<Transform>& top : GetTransformsForPartType(vehicle, part)) {
        for (const Handle<Renderer>& renderer : MeshRenderersUnder(top->gameObject())) {
            const Material* current = renderer->material.get();
            // A renderer without a material has no name to match, so only an empty filter reaches
            // it. After UnloadMaterialsForGameObject, a filtered call therefore passes it over.
            if (wanted.empty() || (current && Text::ToLower(current->name) == wanted)) renderer->material = material;
        }
    }
}

void ApplyMaterialsToKart(const VehicleAnimator& vehicle, std::string_view chassisMaterialName,
                          std::string_view wheelFrontMaterialName, std::string_view wheelRearMaterialName,
                          std::string_view engineMaterialName) {
    Log::Info(
        "[VehiclePaintShop] Applying Materials...\n\tChassis: \"{}\"\n\tWheelF : \"{}\"\n\tWheelR : \"{}\"\n\t"
        "Engine : \"{}\"",
        chassisMaterialName, wheelFrontMaterialName, wheelRearMaterialName, engineMaterialName);
    // An empty name gives null without a warning, while a failed load has already been warned of
    // by the loader. Unlike the texture route, this one hands out the loaded material itself, not
    // a copy.
    const auto apply = [&](std::string_view folder, std::string_view name, PartType part, std::string_view filter) {
        if (const auto material = name.empty() ? nullptr : TryLoadMaterialFromResource(PathOf(folder, name)))
            ApplyMaterialToPart(vehicle, material, part, filter);
    };
    apply(paintShopChassisFolder, chassisMaterialName, PartType::Chassis, "chassis");
    apply(paintShopWheelsFolder, wheelFrontMaterialName, PartType::FrontWheels, "");
    apply(paintShopWheelsFolder, wheelRearMaterialName, PartType::RearWheels, "");
    apply(paintShopEnginesFolder, engineMaterialName, PartType::Engine, "");
}

std::vector<Handle<Transform>> GetTransformsForPartType(const VehicleAnimator& vehicle, PartType part) {
    switch (part) {
        case PartType::Chassis:
            if (vehicle.vehicle) return {&vehicle.vehicle->transform()};
            break;
        case PartType::Engine:
            if (vehicle.engine) return {&vehicle.engine->transform()};
            break;
        case PartType::FrontWheels: return WheelsOfAxle(vehicle, 0);
        case PartType::RearWheels: return WheelsOfAxle(vehicle, 2);
        // Plates are searched for by name in the hierarchy instead of being read from a field, so
        // there may be none or several.
        case PartType::NumberPlate: return TransformExtensions::FindAllChildren(vehicle.transform(), "number");
    }
    return {};
}

std::shared_ptr<const Material> TryLoadMaterialFromResource(std::string_view assetPath) {
    auto material = Assets::Load<Material>(assetPath);
    if (!material) Log::Warning("[VehiclePaintShop] Material not found: \"{}\"", assetPath);
    return material;
}

std::shared_ptr<const Texture> TryLoadTextureFromResource(std::string_view assetPath) {
    auto texture = Assets::Load<Texture>(assetPath);
    if (!texture) Log::Warning("[VehiclePaintShop] Texture not found: \"{}\"", assetPath);
    return texture;
}

// Each call makes a new material, so the caller may change it freely.
std::shared_ptr<Material> CreateBlackoutMaterial() {
    return std::make_shared<Material>(
        Material{.baseColor = Color::BLACK,
                 .baseMap = Assets::Load<Texture>(PathOf(paintShopTexturesFolder, BLACKOUT)),
                 .gloss = BLACKOUT_GLOSS,
                 .specColor = BLACKOUT_SHEEN});
}

// Particle systems keep their materials, as MeshRenderersUnder leaves them out.
void UnloadMaterialsForGameObject(GameObject& gameObject) {
    for (const Handle<Renderer>& renderer : MeshRenderersUnder(gameObject)) renderer->material.reset();
}

std::vector<std::string> GetAllPaintShopChassisMaterialNames() {
    return MaterialNamesIn(paintShopChassisFolder);
}

std::vector<std::string> GetAllPaintShopWheelMaterialNames() {
    return MaterialNamesIn(paintShopWheelsFolder);
}

std::vector<std::string> GetAllPaintShopEngineMaterialNames() {
    return MaterialNamesIn(paintShopEnginesFolder);
}

}  // namespace VehiclePaintShop

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

class GameObject;
class Texture;
class Transform;
class VehicleAnimator;
struct Material;

/// Paints the parts of an assembled kart. An empty name skips its part; a missing resource is warned of, and leaves the
/// part as it was.
namespace VehiclePaintShop {

enum class PartType { Chassis, FrontWheels, RearWheels, Engine, NumberPlate };

/// The texture name that turns a part into a silhouette.
inline constexpr std::string_view BLACKOUT = "blackout";

/// Textures by their names under "PaintShop/Textures/". The tyres are painted on `wheelMaterial`, if there is one.
void ApplyTexturesToKart(const VehicleAnimator& vehicle, std::string_view chassisTextureName,
                         std::string_view bodyKitTextureName, std::string_view wheelFrontTextureName,
                         std::string_view wheelRearTextureName, std::string_view engineTextureName,
                         const std::shared_ptr<const Material>& wheelMaterial);
/// On a new copy of `baseMaterial`, or of the default material.
void ApplyTextureToPart(const VehicleAnimator& vehicle, std::string_view textureName, PartType part,
                        std::string_view replaceMaterialName = {},
                        const std::shared_ptr<const Material>& baseMaterial = nullptr);
/// To the part's renderers whose material is named `replaceMaterialName` in any letter case; to all if that is empty.
void ApplyMaterialToPart(const VehicleAnimator& vehicle, const std::shared_ptr<const Material>& material, PartType part,
                         std::string_view replaceMaterialName = {});
/// Ready-made materials, by their names in the paint shop's folders.
void ApplyMaterialsToKart(const VehicleAnimator& vehicle, std::string_view chassisMaterialName,
                          std::string_view wheelFrontMaterialName, std::string_view wheelRearMaterialName,
                          std::string_view engineMaterialName);

/// Those that the kart has.
[[nodiscard]] std::vector<Handle<Transform>> GetTransformsForPartType(const VehicleAnimator& vehicle, PartType part);

/// Null, with a warning, when it is missing.
[[nodiscard]] std::shared_ptr<const Material> TryLoadMaterialFromResource(std::string_view assetPath);
[[nodiscard]] std::shared_ptr<const Texture> TryLoadTextureFromResource(std::string_view assetPath);

/// Black with a faint sheen, for karts and drivers that the player cannot have yet.
[[nodiscard]] std::shared_ptr<Material> CreateBlackoutMaterial();

/// Takes the materials off every renderer under the object. Those made for it are freed; shared ones live on.
void UnloadMaterialsForGameObject(GameObject& gameObject);

[[nodiscard]] std::vector<std::string> GetAllPaintShopChassisMaterialNames();
[[nodiscard]] std::vector<std::string> GetAllPaintShopWheelMaterialNames();
[[nodiscard]] std::vector<std::string> GetAllPaintShopEngineMaterialNames();

}  // namespace VehiclePaintShop

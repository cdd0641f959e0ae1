#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreFwd.h"
#include "engine/scene/GameObject.h"
#include "karts/KartsFwd.h"

/// Puts karts and drivers together from their parts. What it makes belongs to the caller; `parent` may always be null.
namespace VehicleFactory {

inline const std::string factorySetupsFolder = "FactoryParts/Setups/";
inline const std::string factoryChassisFolder = "FactoryParts/Chassis/";
inline const std::string factoryWheelsFolder = "FactoryParts/Wheels/";
inline const std::string factoryEnginesFolder = "FactoryParts/Engines/";
inline const std::string factoryDriversFolder = "FactoryParts/Drivers/";
inline const std::string vehiclePrefabFolder = "Vehicles/";
inline const std::string SetupFolder = "Vehicles/Setups/";
inline const std::string KartModelFolder = "Vehicles/Karts/";
inline const std::string EngineFolder = "Vehicles/Engines/";

inline constexpr std::array<std::string_view, 3> allClasses{"Cadet", "Junior", "Senior"};
inline constexpr std::array<std::string_view, 3> allGenerations{"Vintage", "Sprint", "Super"};

/// One model to fit.
struct Part {
    std::string name;              ///< within the folder of its kind
    Vector3 position = {};         ///< metres from its usual place
    Vector3 rotation = {};         ///< carried along, and never applied
    Vector3 scale = Vector3::ONE;  ///< multiplies the model's own
};

/// Everything that a kart is built from.
struct KartParts {
    Part chassis, wheelFront, wheelRear, engine;
    std::string setupName = {};        ///< the tuning; without one the kart is only for show
    std::string engineSetupName = {};  ///< replaces the set-up's engine and its sound

    bool useDynamics = false;          ///< the player's rigid-body model, which alone takes the next three
    float enginePowerOverride = 0.0f;  ///< the engine's `torqueMultiplier`, if above 0
    float wheelGripMultiplier = 0.0f;  ///< newtons added to each tyre's sideways grip, if above 1
    float chassisUpgradeValue = 0.0f;  ///< the rolling resistance, if above 0

    Handle<VehicleDynamicsPlayer> overrideDynamics = {};  ///< tuning to copy over the set-up's
    Handle<VehicleDynamicsBot> overrideSimple = {};
};

/// Empty, with a warning, without its set-up or chassis. Any other missing part is left off.
Handle<GameObject> CreateKartFromParts(Transform* parent, const KartParts& parts);

/// Builds a kart from one whole model, which holds the bodywork of every class.
Handle<GameObject> CreateKart(Transform* parent, const std::string& chassisName, std::string_view className,
                              const std::string& engineName, const std::string& setupName);
/// A kart that is stored ready-made.
Handle<GameObject> CreateKartFromPrefab(const std::string& chassisName, Transform* parent);

/// The driver in the clothes that the record has selected, or as a black silhouette. Empty for null.
Handle<GameObject> CreateDriverFromPrefab(const DriverData* driverData, Transform* parent, bool blackout);
/// Empty, silently, when there is no such model. Clothes that are missing are left as the model has them.
Handle<GameObject> CreateDriverFromPrefab(const std::string& driverName, Transform* parent = nullptr,
                                          const CosmeticData* helmetData = nullptr,
                                          const CosmeticData* headwearData = nullptr,
                                          const std::string& racingSuitName = {}, bool blackout = false);
void AttachDriverToVehicle(GameObject& driver, GameObject& vehicle);

/// A new object from a template or a bare model; empty, with a warning, when there is neither.
Handle<GameObject> TryInstantiateFromResource(const std::string& assetPath, Transform* parent = nullptr);
/// Those whose names contain the text, depth first, beginning with `transform` itself.
[[nodiscard]] std::vector<Transform*> FindAllChildrenRecursive(std::string_view findText, Transform& transform);
/// Names are compared without regard to case.
void DestroyNamedChildrenRecursive(Transform& transform, std::span<const std::string_view> namesToDestroy);

[[nodiscard]] std::vector<std::string> GetAllFactoryChassisNames();
[[nodiscard]] std::vector<std::string> GetAllFactoryWheelNames();
[[nodiscard]] std::vector<std::string> GetAllFactoryEngineNames();

}  // namespace VehicleFactory

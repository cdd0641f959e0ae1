/*
 * Assembles karts from templates by three routes: from separate parts, from one whole model that
 * holds several classes, or from a ready-made prefab. The parts route makes a root, hangs the
 * chassis on it, finds the wheel slots by where they stand, fits and measures the wheels, then
 * adds animator, engine and shadow, and moves the kart under its parent last. The measurements
 * travel in one VehicleProperties from FitWheels to the driving model, the shadow and the ride
 * height. When a set-up or main model cannot be loaded, the caller gets an empty handle, and a
 * root that was already made is destroyed.
 */
#include "karts/assembly/VehicleFactory.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/GroundShadow.h"
#include "engine/scene/loading/Template.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/assembly/VehicleWheelModel.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "karts/dynamics/VehicleEngine.h"
#include "karts/sound/EngineSoundSystem.h"
#include "track/contact/TrackCollider.h"

namespace VehicleFactory {
namespace {

// Where parts sit on a kart with the standard wheels, in metres.
constexpr Vector3 CHASSIS_MOUNT{0.0f, -0.193f, 0.081f};
// Counted from the locator on the chassis that the engine hangs from, not from the kart.
constexpr Vector3 ENGINE_MOUNT{0.05f, -0.25f, 0.3f};
// The slots on a chassis stand at the right height for a wheel of this radius. FitAxle raises or
// lowers them for any other size.
constexpr float STANDARD_WHEEL_RADIUS = 0.148f;
constexpr float STANDARD_RIDE_HEIGHT = 0.2f;

using enum VehicleDynamicsPlayer::WheelIndex;
using WheelSlots = VehicleAnimator::WheelSlots;

// An empty handle is passed over, so the result of a lookup can be handed in unchecked.
template <class T>
void Remove(const Handle<T>& component) {
    if (component) component->DestroyImmediate();
}

// The position replaces the model's own, while the scale multiplies it: a model stored at 0.5 and
// fitted at 2 ends up at 1. The new name also replaces the asset's, which later searches by name
// would otherwise see.
void Mount(GameObject& model, std::string name, Vector3 position, Vector3 scale) {
    model.name = std::move(name);
    model.transform().SetLocalPosition(position);
    model.transform().SetLocalScale(Scale(model.transform().localScale(), scale));
}

// Strips the bots' model from the set-up, then tunes the player's in layers: the override as a
// base, and the upgrades on top.
void KeepPlayerModel(GameObject& kart, const KartParts& parts) {
    Remove(kart.GetComponent<VehicleDynamicsBot>());
    const Handle<VehicleDynamicsPlayer> model = kart.GetComponent<VehicleDynamicsPlayer>();
    if (!model) return;
    PlayerHandling& handling = *model;
    // Assigns through the PlayerHandling reference, so the tuning is copied and the rest of the
    // component is not. It has to come before the upgrades, which it would otherwise overwrite.
    if (parts.overrideDynamics) handling = *parts.overrideDynamics;
    // With 380, both the front and the rear limit rise by 380. Anything up to 1, including the
    // default of 0, changes nothing.
    if (parts.wheelGripMultiplier > 1.0f) {
        handling.frontMaxLateralGripForce += parts.wheelGripMultiplier;
        handling.rearMaxLateralGripForce += parts.wheelGripMultiplier;
    }
    // Replaces the set-up's coefficient rather than adding to it, so a smaller upgrade value makes
    // a kart that rolls more freely.
    if (parts.chassisUpgradeValue > 0.0f) handling.rollingResistanceCoefficient = parts.chassisUpgradeValue;
}

// The bots' model is kinematic, so the rigid body and its box go along with the player's model.
// The engine, grip and chassis upgrades have no effect on such a kart. Of the override, just the
// four figures below are taken; the rest stays as the set-up has it.
void KeepBotModel(GameObject& kart, const KartParts& parts) {
    Remove(kart.GetComponent<VehicleDynamicsPlayer>());
    Remove(kart.GetComponent<BoxCollider>());
    Remove(kart.GetComponent<RigidBody>());
    const Handle<VehicleDynamicsBot> model = kart.GetComponent<VehicleDynamicsBot>();
    if (!model || !parts.overrideSimple) return;
    model->airDragCoefficient = parts.overrideSimple->airDragCoefficient;
    model->brakesForce = parts.overrideSimple->brakesForce;
    model->driveForce = parts.overrideSimple->driveForce;
    model->maxSpeedForSteer = parts.overrideSimple->maxSpeedForSteer;
}

void AddRaceComponents(GameObject& kart) {
    kart.AddComponent<TrackCollider>();
    kart.AddComponent<VehicleRaceLogic>();
}

// No set-up name gives a bare object, without driving model or race logic. A name that cannot be
// loaded counts as a failure and gives an empty handle.
Handle<GameObject> CreateRoot(const KartParts& parts) {
    if (parts.setupName.empty()) return GameObject::Create({});
    const Handle<GameObject> kart = TryInstantiateFromResource(factorySetupsFolder + parts.setupName);
    if (!kart) return {};
    parts.useDynamics ? KeepPlayerModel(*kart, parts) : KeepBotModel(*kart, parts);
    AddRaceComponents(*kart);
    return kart;
}

// Sorts the chassis's "spin" nodes by the quarter of the kart they stand in, so their names need
// not tell which wheel is which. If two stand in one quarter, the later one found takes the slot.
WheelSlots FindWheelSlots(const Transform& kart, Transform& chassis) {
    WheelSlots slots;
    for (Transform* slot : FindAllChildrenRecursive("spin", chassis)) {
        const Vector3 place = kart.InverseTransformPoint(slot->position());
        // Relies on each right-hand index following its left-hand one. A node at x = 0.5, z = -0.4
        // is behind the origin and to the right, so it gets RearLeft + 1, which is RearRight.
        // Exactly 0 counts as rear, and as right.
        slots[(place.z > 0.0f ? FrontLeft : RearLeft) + (place.x < 0.0f ? 0 : 1)] = slot;
    }
    return slots;
}

/// `side` is -1 on the left, where the wheel is a mirror image.
Handle<GameObject> FitWheel(const Handle<Transform>& slot, const Part& part, std::string name, float side) {
    if (!slot) return {};
    const Handle<GameObject> wheel = TryInstantiateFromResource(factoryWheelsFolder + part.name, slot.get());
    // However it is scaled, it stays round.
    if (wheel) Mount(*wheel, std::move(name), {}, {side * part.scale.x, part.scale.y, part.scale.y});
    return wheel;
}

/// Fits a pair of wheels, and measures them. What cannot be measured keeps its value.
void FitAxle(const Handle<Transform>& left, const Handle<Transform>& right, const Part& part, const std::string& name,
             float& diameter, float& width, float& track) {
    const Handle<GameObject> rightWheel = FitWheel(right, part, name + "R", 1.0f);
    const Handle<GameObject> leftWheel = FitWheel(left, part, name + "L", -1.0f);
    // One wheel stands for the pair, as the left is a mirror image of the right. If the right one
    // is missing, diameter and width keep what the caller passed in.
    const VehicleWheelModel tyre =
        rightWheel ? VehicleWheelModel::CalculateWheelPropertiesFromMesh(rightWheel->transform()) : VehicleWheelModel();
    if (tyre.diameter > 0.0f) {
        diameter = tyre.diameter;
        width = tyre.width;
    }

    // Keeps the bottom of the tyre at the same level whatever its size. A wheel 0.32 across has a
    // radius of 0.16, so its slot rises by 0.16 - 0.148 = 0.012, plus the part's own offset.
    const Vector3 lift = Vector3::UP * (part.position.y + diameter / 2 - STANDARD_WHEEL_RADIUS);
    // The two sides move in opposite directions, so a positive x widens the axle by twice that
    // amount.
    if (rightWheel) right->SetLocalPosition(right->localPosition() + lift + right->right() * part.position.x);
    if (leftWheel) left->SetLocalPosition(left->localPosition() + lift - left->right() * part.position.x);
    // Has to wait until both slots have moved. The wheel's centre may lie off its slot, and with
    // the mirrored pair that offset counts twice.
    if (left && right) track = Distance(left->position(), right->position()) + 2.0f * tyre.centre;
}

VehicleProperties FitWheels(const WheelSlots& slots, const KartParts& parts) {
    // Raising the rear wheels against the chassis lets the kart down by as much: an offset of 0.02
    // gives 0.2 - 0.02 = 0.18. Wheel size does not enter, since FitAxle has already made up for
    // it.
    VehicleProperties kart{.rideHeight = STANDARD_RIDE_HEIGHT - parts.wheelRear.position.y};
    FitAxle(slots[FrontLeft], slots[FrontRight], parts.wheelFront, "wheelF", kart.frontTyreDiameter,
            kart.frontTyreWidth, kart.frontTrack);
    FitAxle(slots[RearLeft], slots[RearRight], parts.wheelRear, "wheelR", kart.rearTyreDiameter, kart.rearTyreWidth,
            kart.rearTrack);
    // Taken on the left side, once both axles are in place. Without both slots the default
    // wheelbase stands.
    if (slots[FrontLeft] && slots[RearLeft]) {
        kart.wheelbase = Distance(slots[FrontLeft]->position(), slots[RearLeft]->position());
    }
    return kart;
}

Handle<GameObject> FitEngineModel(Transform& chassis, const KartParts& parts) {
    if (parts.engine.name.empty()) return {};
    // A locator made for the purpose is preferred, and a node with "_engine" in its name is the
    // fallback. The first match in depth-first order is used.
    std::vector<Transform*> mounts = FindAllChildrenRecursive("Engine_Locator", chassis);
    if (mounts.empty()) mounts = FindAllChildrenRecursive("_engine", chassis);
    const Handle<GameObject> engine =
        TryInstantiateFromResource(factoryEnginesFolder + parts.engine.name, mounts.empty() ? nullptr : mounts.front());
    if (!engine) return {};
    if (mounts.empty()) {
        Log::Warning("Engine mount not found on chassis \"{}\"", parts.chassis.name);
    } else {
        Mount(*engine, "engine", ENGINE_MOUNT + parts.engine.position, parts.engine.scale);
    }
    return engine;
}

// Does nothing if no set-up is named or the named one cannot be loaded, so the kart then keeps the
// engine it came with.
void FitEngineSetup(GameObject& kart, const std::string& name) {
    if (name.empty()) return;
    const Handle<GameObject> setup = TryInstantiateFromResource(EngineFolder + name);
    if (!setup) return;
    // The old engine and sound must go before the new object is attached, because these lookups
    // search the whole kart and could otherwise find the new ones.
    Remove(kart.GetComponentInChildren<VehicleEngine>());
    Remove(kart.GetComponentInChildren<EngineSoundSystem>());
    setup->name = name;
    setup->transform().SetParent(&kart.transform(), false);
}

// Just the rigid-body model keeps its VehicleEngine; any other kart loses the component here. Runs
// after FitEngineSetup, so that the torque and the exhaust go to the engine that stays.
void TuneEngine(GameObject& kart, const KartParts& parts) {
    const Handle<VehicleEngine> engine = kart.GetComponentInChildren<VehicleEngine>();
    if (!engine || !parts.useDynamics) {
        Remove(engine);
        return;
    }
    if (parts.enginePowerOverride > 0.0f) engine->torqueMultiplier = parts.enginePowerOverride;
    engine->CreateParticleEmitter("ExhaustStandard");
}

// The layer is handed down to the whole tree, so this must follow the fitting of the parts.
// Raising the root by the ride height puts the tyres on the parent's origin plane.
void PlaceUnder(Transform* parent, GameObject& kart, float height) {
    kart.transform().SetParent(parent, false);
    kart.transform().SetLocalPosition(Vector3::UP * height);
    if (parent) kart.SetLayerRecursively(parent->gameObject().layer);
    kart.SetActive(true);
}

/// Empty, with a warning, when there is none.
Handle<GameObject> InstantiateWhole(std::string_view kind, const std::string& path, Transform* parent) {
    const Handle<GameObject> object = Instantiate(path, parent);
    if (!object) Log::Warning("Kart {} not found: \"{}\"", kind, path);
    return object;
}

// On false the kart is left as it is, and the caller has to destroy it.
bool FitWholeModel(GameObject& kart, const std::string& chassisName, std::string_view className) {
    const Handle<GameObject> model = InstantiateWhole("model", KartModelFolder + chassisName, &kart.transform());
    if (!model) return false;
    Mount(*model, "kartModel", CHASSIS_MOUNT, Vector3::ONE);
    // Whatever is left in this list is removed from the model: for "Junior" that is Cadet and
    // Senior. The erase is case-sensitive though the removal is not, so the class must be spelled
    // as in allClasses, or the bodywork of all three goes.
    std::vector<std::string_view> otherClasses(allClasses.begin(), allClasses.end());
    std::erase(otherClasses, className);
    DestroyNamedChildrenRecursive(model->transform(), otherClasses);
    const Handle<VehicleAnimator> animator = kart.AddComponent<VehicleAnimator>();
    animator->vehicle = model->GetComponent<Animation>();
    // Searched after the other classes are gone, so that their wheel nodes cannot take a slot.
    animator->wheelModels = FindWheelSlots(kart.transform(), model->transform());
    return true;
}

// The folder must end in a slash, which is dropped for the listing. The listed names begin with
// the folder, so its full length is cut off: "FactoryParts/Wheels/a" becomes "a".
std::vector<std::string> NamesIn(const std::string& folder) {
    static constexpr std::string_view EXTENSIONS[] = {".json", ".glb"};
    std::vector<std::string> names = Assets::List(std::string_view(folder).substr(0, folder.size() - 1), EXTENSIONS);
    for (std::string& name : names) name.erase(0, folder.size());
    return names;
}

// The track runs between wheel centres, so adding one tyre width reaches the outer edges: 1.1 +
// 0.2 gives 1.3. The ground lies one ride height below the kart's origin, which matches
// PlaceUnder.
void AddShadow(GameObject& kart, const VehicleProperties& properties) {
    constexpr float BUMPERS = 0.8f;  // metres of kart beyond its axles
    constexpr float HEIGHT_WITH_HAT = 1.3f;
    const Handle<GroundShadow> shadow = kart.AddComponent<GroundShadow>();
    shadow->groundHeight = -properties.rideHeight;
    shadow->footprint = {properties.rearTrack + properties.rearTyreWidth, properties.wheelbase + BUMPERS};
    shadow->height = HEIGHT_WITH_HAT;
}

}  // namespace

Handle<GameObject> CreateKartFromParts(Transform* parent, const KartParts& parts) {
    // It is built at the origin and moved last, since its wheels are measured along the world's axes.
    const Handle<GameObject> kart = CreateRoot(parts);
    if (!kart) return {};
    kart->name = "Kart_" + parts.chassis.name;

    const Handle<GameObject> chassis =
        TryInstantiateFromResource(factoryChassisFolder + parts.chassis.name, &kart->transform());
    if (!chassis) {
        kart->DestroyImmediate();
        return {};
    }
    Mount(*chassis, "chassis", CHASSIS_MOUNT + parts.chassis.position, parts.chassis.scale);

    // The chassis must be mounted by now, since slots are told apart by their position in the
    // kart's space.
    const WheelSlots slots = FindWheelSlots(kart->transform(), chassis->transform());
    const VehicleProperties properties = FitWheels(slots, parts);
    // A kart for show has no driving model to receive these; its shadow and ride height still use
    // them.
    if (const Handle<VehicleBase> vehicle = kart->GetComponent<VehicleBase>()) vehicle->properties = properties;

    const Handle<VehicleAnimator> animator = kart->AddComponent<VehicleAnimator>();
    animator->vehicle = chassis->GetComponent<Animation>();
    animator->wheelModels = slots;
    animator->engine = FitEngineModel(chassis->transform(), parts);
    FitEngineSetup(*kart, parts.engineSetupName);
    TuneEngine(*kart, parts);
    AddShadow(*kart, properties);
    PlaceUnder(parent, *kart, properties.rideHeight);
    return kart;
}

// An empty set-up name gives a bare root, and an empty engine name skips the engine. A name that
// is given but cannot be loaded fails the whole kart.
Handle<GameObject> CreateKart(Transform* parent, const std::string& chassisName, std::string_view className,
                              const std::string& engineName, const std::string& setupName) {
    const Handle<GameObject> kart =
        setupName.empty() ? GameObject::Create({}, parent) : InstantiateWhole("setup", SetupFolder + setupName, parent);
    if (!kart) return {};
    if (!setupName.empty()) AddRaceComponents(*kart);
    Log::Info("VehicleFactory: Creating kart \"{}\"", chassisName);
    kart->name = "Kart_" + chassisName;

    // The engine is tried after the model has been fitted, and either failure falls through to the
    // clean-up below.
    if (FitWholeModel(*kart, chassisName, className) &&
        (engineName.empty() || InstantiateWhole("engine", EngineFolder + engineName, &kart->transform()))) {
        return kart;
    }
    kart->DestroyImmediate();
    return {};
}

Handle<GameObject> CreateKartFromPrefab(const std::string& chassisName, Transform* parent) {
    Log::Info("VehicleFactory: Creating vehicle from prefab \"{}\"", chassisName);
    const Handle<GameObject> kart = TryInstantiateFromResource(vehiclePrefabFolder + chassisName, parent);
    if (!kart) return {};
    kart->name = "Kart_" + chassisName;
    kart->SetActive(true);
    return kart;
}

Handle<GameObject> TryInstantiateFromResource(const std::string& assetPath, Transform* parent) {
    const Handle<GameObject> object = Instantiate(assetPath, parent);
    if (!object) Log::Warning("[VehicleFactory] Resource not found: \"{}\"", assetPath);
    return object;
}

// A match does not end the descent, so nodes nested in a matching one are found too. The
// comparison is case-sensitive, and an empty text matches every node.
std::vector<Transform*> FindAllChildrenRecursive(std::string_view findText, Transform& transform) {
    std::vector<Transform*> found;
    if (transform.gameObject().name.find(findText) != std::string::npos) found.push_back(&transform);
    for (Transform* child : transform.children()) {
        std::ranges::copy(FindAllChildrenRecursive(findText, *child), std::back_inserter(found));
    }
    return found;
}

// The given node is tested as well, so it may itself be destroyed. The descent stops at a match,
// since its children go with it.
void DestroyNamedChildrenRecursive(Transform& transform, std::span<const std::string_view> namesToDestroy) {
    const std::string name = Text::ToLower(transform.gameObject().name);
    if (std::ranges::find(namesToDestroy, name, Text::ToLower) != namesToDestroy.end()) {
        transform.gameObject().DestroyImmediate();
        return;
    }
    // Walks a copy of the list, because destroying a child changes the original during the loop.
    for (Transform* child : std::vector(transform.children())) DestroyNamedChildrenRecursive(*child, namesToDestroy);
}

std::vector<std::string> GetAllFactoryChassisNames() {
    return NamesIn(factoryChassisFolder);
}

std::vector<std::string> GetAllFactoryWheelNames() {
    return NamesIn(factoryWheelsFolder);
}

std::vector<std::string> GetAllFactoryEngineNames() {
    return NamesIn(factoryEnginesFolder);
}

}  // namespace VehicleFactory

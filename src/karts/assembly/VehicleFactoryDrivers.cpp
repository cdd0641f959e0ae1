/*
 * Creates drivers from templates, dresses them and seats them in karts. The overload that takes a
 * driver's record looks up the selected clothes and hands them to the one that takes names, which
 * loads the model and puts on helmet, hat and suit. A single silhouette material, null for a
 * driver in colour, is passed down through the dressing and takes precedence over textures. A
 * driver starts with a shadow of its own, which AttachDriverToVehicle removes.
 */
#include "core/catalogue/cosmetics/CosmeticData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/renderers/GroundShadow.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/loading/Template.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/assembly/VehicleFactory.h"
#include "karts/paint/VehiclePaintShop.h"

namespace VehicleFactory {
namespace {

constexpr Vector3 SEAT{0.0f, -0.2f, 0.063f};   // in the kart's space
constexpr Vector3 CROWN{0.0f, 0.11f, -0.02f};  // in the head's
constexpr Vector2 STANDING_FOOTPRINT{0.65f, 0.55f};
constexpr float STANDING_HEIGHT = 1.6f;  // with a hat on

/// Null for a driver who is shown in colour.
using Silhouette = std::shared_ptr<const Material>;

// Matches any renderer of this type whose object's name contains the part, whatever its case, so
// "DriverHead" answers to "head". The order in which they were found is kept.
template <class SomeRenderer>
std::vector<Handle<SomeRenderer>> RenderersNamed(const GameObject& driver, std::string_view part) {
    auto renderers = driver.GetComponentsInChildren<SomeRenderer>();
    std::erase_if(renderers, [&](const Handle<SomeRenderer>& renderer) {
        return !Text::ContainsIgnoringCase(renderer->gameObject().name, part);
    });
    return renderers;
}

// Null for an empty name, which Dress takes to mean that the model's own texture stays.
std::shared_ptr<const Texture> LoadClothing(const std::string& folder, const std::string& name) {
    return name.empty() ? nullptr : Assets::Load<Texture>(folder + name);
}

// The silhouette replaces the whole material, while clothing changes just the base map of the
// renderer's own. With neither, the renderer is left alone.
void Dress(Renderer& renderer, std::shared_ptr<const Texture> clothing, const Silhouette& silhouette) {
    if (silhouette) {
        renderer.material = silhouette;
    } else if (clothing) {
        renderer.OwnMaterial().baseMap = std::move(clothing);
    }
}

// The hat hangs from a holder at the crown, so one offset serves all hats.
void PutOnHat(Transform& head, const CosmeticData& headwear, const Silhouette& silhouette) {
    if (headwear.prefabName.empty()) return;
    const Handle<GameObject> holder = GameObject::Create("Headwear", &head);
    holder->transform().SetLocalPosition(CROWN);
    const Handle<GameObject> hat = Instantiate("Drivers/Hats/" + headwear.prefabName, &holder->transform());
    if (!hat) {
        // Without this an empty holder would stay on the head.
        holder->DestroyImmediate();
        return;
    }
    // Clears the placement stored in the template, so that the holder alone decides where the hat
    // sits.
    hat->transform().SetLocalPosition({});
    hat->transform().SetLocalRotation({});
    for (const auto& part : hat->GetComponentsInChildren<MeshRenderer>()) Dress(*part, nullptr, silhouette);
}

}  // namespace

Handle<GameObject> CreateDriverFromPrefab(const DriverData* driverData, Transform* parent, bool blackout) {
    if (!driverData) return {};
    // A suit is required, while helmet and headwear may be absent and are passed on as null.
    const auto suit = driverData->SelectedRacingSuit();
    if (!suit) {
        Log::Warning("Error Creating Driver {}!", driverData->name);
        return {};
    }
    // The raw pointers stay valid for the call, since temporaries live until the end of the full
    // expression.
    return CreateDriverFromPrefab(driverData->driverName, parent, driverData->SelectedHelmet().get(),
                                  driverData->SelectedHeadwear().get(), suit->textureName, blackout);
}

Handle<GameObject> CreateDriverFromPrefab(const std::string& driverName, Transform* parent,
                                          const CosmeticData* helmetData, const CosmeticData* headwearData,
                                          const std::string& racingSuitName, bool blackout) {
    const Handle<GameObject> driver = Instantiate(factoryDriversFolder + driverName, parent);
    if (!driver) return {};
    driver->name = "Driver_" + driverName;
    driver->transform().SetLocalPosition({});
    driver->SetActive(true);
    const Handle<GroundShadow> shadow = driver->AddComponent<GroundShadow>();
    shadow->footprint = STANDING_FOOTPRINT;
    shadow->height = STANDING_HEIGHT;

    // Made once and shared by the parts it covers.
    const Silhouette silhouette = blackout ? VehiclePaintShop::CreateBlackoutMaterial() : nullptr;
    // The first match alone is treated as the head. It takes the helmet's texture and carries the
    // hat.
    if (const auto heads = RenderersNamed<MeshRenderer>(*driver, "head"); !heads.empty()) {
        MeshRenderer& head = *heads.front();
        Dress(head, helmetData ? LoadClothing("Drivers/Helmets/", helmetData->textureName) : nullptr, silhouette);
        if (headwearData) PutOnHat(head.transform(), *headwearData, silhouette);
    }
    if (const auto suit = LoadClothing("Drivers/RacingSuits/", racingSuitName)) {
        // Unlike the head, every renderer that matches "body" gets the suit, so a body in several
        // pieces is dressed alike.
        for (const auto& body : RenderersNamed<SkinnedMeshRenderer>(*driver, "body")) Dress(*body, suit, silhouette);
    }
    return driver;
}

// Works for a kart without an animator, or a driver without animation: the driver is seated all
// the same, but the kart's events will not move it.
void AttachDriverToVehicle(GameObject& driver, GameObject& vehicle) {
    driver.transform().SetParent(&vehicle.transform(), false);
    driver.transform().SetLocalPosition(SEAT);
    // From here on the kart's shadow takes in the driver.
    if (const Handle<GroundShadow> shadow = driver.GetComponent<GroundShadow>()) shadow->DestroyImmediate();
    const Handle<VehicleAnimator> animator = vehicle.GetComponent<VehicleAnimator>();
    const Handle<Animation> animation = driver.GetComponent<Animation>();
    if (animator && animation) animator->driver = animation;
}

}  // namespace VehicleFactory

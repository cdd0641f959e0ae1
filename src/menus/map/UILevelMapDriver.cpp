/*
 * Spawns the profile's driver under `position` on enable and destroys it on disable, so no model
 * outlives one showing. `FigureLayer` is virtual, so a subclass can send the same figure to
 * another camera by naming another layer.
 */
#include "menus/map/UILevelMapDriver.h"

#include "core/catalogue/drivers/DriverData.h"
#include "core/profile/PlayerSettings.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Layers.h"
#include "karts/assembly/VehicleFactory.h"

void UILevelMapDriver::Declare(Fields& fields) {
    fields.Require("content", content);
    fields.Require("position", position);
}

Handle<GameObject> UILevelMapDriver::SpawnDriver(const DriverData& driver, Transform& pos, float animSpeed,
                                                 float startTime) {
    const Handle<GameObject> model = VehicleFactory::CreateDriverFromPrefab(&driver, &pos, false);
    if (!model) return {};
    model->transform().SetLocalPosition({});
    model->transform().SetLocalRotation({});
    model->transform().SetLocalScale(Vector3::ONE);

    if (const auto animation = model->GetComponentInChildren<Animation>()) {
        // The start time is set only once the clip is playing; 0.5 would begin halfway through it.
        if (animation->Play("Idle")) animation->Find("Idle")->SetNormalizedTime(startTime);
        // Every clip gets the speed, not only the idle one.
        for (AnimationState& state : animation->states()) state.speed = animSpeed;
    }
    return model;
}

int UILevelMapDriver::FigureLayer() const {
    return Layers::UI;
}

void UILevelMapDriver::OnEnable() {
    const auto driver = profile().Driver();
    // Without a driver the object turns itself off before `content` is shown.
    if (!driver) return gameObject().SetActive(false);
    content->SetActive(true);
    driverGO = SpawnDriver(*driver, *position, 1.0f, 0.0f);
    if (driverGO) driverGO->SetLayerRecursively(FigureLayer());
}

void UILevelMapDriver::OnDisable() {
    if (content) content->SetActive(false);
    if (driverGO) driverGO->Destroy();
}

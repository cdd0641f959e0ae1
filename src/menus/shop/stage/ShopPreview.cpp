/*
 * Puts one kart and one driver at a time on the stage and passes view changes to the camera rig.
 * Both kinds of model change go through BeginChange, which opens the stage if need be, destroys
 * the old model and counts the change, before the new model is built in its container. The count
 * is shared by karts and drivers and decides when unused assets are released.
 */
#include "menus/shop/stage/ShopPreview.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "karts/assembly/VehicleFactory.h"
#include "karts/assembly/VehicleFactoryDataAdapter.h"
#include "online/lobby/UIMultiplayerLobbyDriver.h"

namespace {

/// How many model changes may leave the assets of the dropped models loaded before unused assets are released.
constexpr int numRefreshesForUnload = 25;

Handle<ShopPreview> instance;

}  // namespace

const Handle<ShopPreview>& ShopPreview::Instance() {
    return instance;
}

void ShopPreview::Declare(Fields& fields) {
    fields.Require("shopCam", shopCam);
    fields.Require("kartContainer", kartContainer);
    fields.Require("driverContainer", driverContainer);
    fields.Require("content", content);
    fields.Add("headingSprite", headingSprite);
}

void ShopPreview::OnCreate() {
    instance = this;
}

// The turntable is turned back here because it keeps its angle when its kart is dropped.
void ShopPreview::Close() {
    HideAll();
    content->SetActive(false);
    kartContainer->SetLocalRotation({});
}

void ShopPreview::SwitchTo(View view, bool animated) {
    if (headingSprite) headingSprite->SetActive(view == View::StartMenu);
    shopCam->SwitchTo(view, animated);
}

void ShopPreview::ShowPreviewKart(const KartData& kart, int raceNumber, bool blackout) {
    BeginChange(kartModel);
    kartModel = VehicleFactoryDataAdapter::CreateKartFromData(kartContainer.get(), kart,
                                                              {.raceNumber = raceNumber, .blackout = blackout});
    // The kart faces the way its container does, so it takes over whatever angle the turntable has
    // reached.
    if (kartModel) kartModel->transform().SetLocalRotation({});
}

void ShopPreview::ShowPreviewDriver(const DriverData& driver, bool emoteOnSpawn, bool blackout) {
    BeginChange(driverModel);
    driverModel = VehicleFactory::CreateDriverFromPrefab(&driver, driverContainer.get(), blackout);
    // The factory may yield no driver; the stage then stays empty, as the old one is already gone.
    if (!driverModel) return;
    driverModel->transform().SetLocalPosition({});
    driverModel->transform().SetLocalRotation({});
    driverModel->AddComponent<UIMultiplayerLobbyDriver>()->emoteOnSpawn = emoteOnSpawn;
}

void ShopPreview::HideAll() {
    HidePreviewKart();
    HidePreviewDriver();
}

void ShopPreview::Drop(const Handle<GameObject>& model) {
    // At once, or it would be drawn through its successor for a frame. Its materials go with it.
    if (model) model->DestroyImmediate();
}

void ShopPreview::BeginChange(const Handle<GameObject>& oldModel) {
    if (!content->activeInHierarchy()) {
        Log::Info("content.SetActive (true);");
        Open();
    }
    Drop(oldModel);
    // The first 25 changes return here and the 26th releases, after which counting starts again at
    // zero. The old model is dropped before this, so its assets can go in the same sweep.
    if (++refreshCounter <= numRefreshesForUnload) return;
    refreshCounter = 0;
    Assets::ReleaseUnused();
}

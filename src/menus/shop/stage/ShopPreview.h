#pragma once

#include "core/CoreFwd.h"
#include "menus/shop/stage/UIshopCamController.h"

/// The garage of the menus' scene, in which the start menu and the shop show a kart and a driver.
class ShopPreview : public Component {
public:
    using View = UIshopCamController::View;

    /// Empty outside the menus' scene.
    [[nodiscard]] static const Handle<ShopPreview>& Instance();

    void Declare(Fields& fields) override;

    void Open() { content->SetActive(true); }
    /// Drops both models, and turns the turntable back.
    void Close();
    void SwitchTo(View view, bool animated);

    /// `blackout` shows a silhouette.
    void ShowPreviewKart(const KartData& kart, int raceNumber, bool blackout);
    void ShowPreviewDriver(const DriverData& driver, bool emoteOnSpawn, bool blackout);
    void HidePreviewKart() { Drop(kartModel); }
    void HidePreviewDriver() { Drop(driverModel); }
    void HideAll();

    Handle<UIshopCamController> shopCam;
    Handle<Transform> kartContainer;  ///< turns, with the turntable
    Handle<Transform> driverContainer;

private:
    void OnCreate() override;
    static void Drop(const Handle<GameObject>& model);
    void BeginChange(const Handle<GameObject>& oldModel);

    Handle<GameObject> content;
    Handle<GameObject> headingSprite;  ///< only in the start menu's view; optional
    Handle<GameObject> kartModel, driverModel;
    int refreshCounter = 0;  ///< model changes since unused assets were last released
};

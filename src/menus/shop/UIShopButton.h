#pragma once

#include "engine/scene/Component.h"

/// The overlay's way into the shop, with a badge for an affordable upgrade and one for a sale not yet seen.
class UIShopButton : public Component {
public:
    void Declare(Fields& fields) override;

    void SetActive(bool state);
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    Handle<GameObject> upgradeAvailable;
    Handle<GameObject> onSaleKarts;
};

#pragma once

#include "engine/scene/Component.h"
#include "ui/BackKeyListener.h"

/// An explanation laid over the shop. The back key puts it away, and leaves the shop open.
class UIShopHelpPopup : public Component, public BackKeyListener {
public:
    void OnBackKey() override { gameObject().SetActive(false); }
};

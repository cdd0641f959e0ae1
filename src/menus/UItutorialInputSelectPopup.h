#pragma once

#include "core/profile/PanelSettings.h"
#include "ui/BackKeyListener.h"
#include "ui/UIsingletonAccess.h"

/// Lets a new player choose tilt or touch steering in their first race, which waits while it is shown.
class UItutorialInputSelectPopup : public UIsingletonAccess, public BackKeyListener {
public:
    void Declare(Fields& fields) override;

    void SetControls(ControlScheme controlType);
    void OnBackKey() override { SetControls(ControlScheme::Touch); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

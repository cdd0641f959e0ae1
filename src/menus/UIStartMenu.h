#pragma once

#include "ui/UImenu.h"

/// The first screen, and the one that the game falls back to. The back key asks whether to quit.
class UIStartMenu : public UImenu {
public:
    void Declare(Fields& fields) override;

    void Open() override;
    void Close(bool playTransition) override;

    void OnPlayBtn();
    void OnShopBtn();
    void OnSettingsBtn();
    void OnInfoBtn();
    void OnBackKey() override;
    /// Puts the selected kart and driver on the stage.
    static void ShowGarage();

    Handle<Button> playButton;
};

#pragma once

#include "ui/BackKeyListener.h"
#include "ui/UIsingletonAccess.h"

/// Asks whether to leave the game. It belongs to the start menu, and goes when that does.
class UIAndroidQuitPopup : public UIsingletonAccess, public BackKeyListener {
public:
    void Declare(Fields& fields) override;

    void Open() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }

    void OnNoBtn() { Close(); }
    void OnYesBtn();
    /// The game saves as it quits.
    static void ExitApplication();
    void OnBackKey() override { Close(); }

private:
    void Update() override;
};

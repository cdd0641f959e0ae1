#pragma once

#include "ui/popups/SlidingPopup.h"

/// Where the player signs in and out, and reaches the leaderboards, the achievements and the saved game.
class GameServicesPopup final : public SlidingPopup {
public:
    void Declare(Fields& fields) override;

    void Open();
    /// Closing it while signed out counts as opting out.
    void OnCloseBtn() override;

private:
    void OnSignOutBtn();
    /// Signed out, the button signs in and does no more.
    static void OpenScreenOrSignIn(void (*openScreen)());
    static void SignIn();
    Routine RefreshStatus();

    Handle<Label> signedInStatusLabel;
    Handle<Label> signInOutBtnLabel;
};

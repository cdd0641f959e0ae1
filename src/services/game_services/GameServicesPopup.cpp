/*
 * Shows the sign-in state and routes the popup's buttons to GameServices and GameSaver. Open
 * starts a routine that keeps rewriting both labels, so the button handlers don't touch them: they
 * change the state, and the next pass of the routine shows it. Closing the popup and pressing the
 * sign-out button also ask for a soft save.
 */
#include "services/game_services/GameServicesPopup.h"

#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "services/game_services/GameServices.h"

namespace {

constexpr float STATUS_INTERVAL = 1.0f;

}  // namespace

void GameServicesPopup::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Require("signedInStatusLabel", signedInStatusLabel);
    fields.Require("signInOutBtnLabel", signInOutBtnLabel);
    fields.Handler("OnSignOutBtn", [this] { OnSignOutBtn(); });
    fields.Handler("OnLeaderboardBtn", [] { OpenScreenOrSignIn(GameServices::ShowLeaderboardsNativePopup); });
    fields.Handler("OnAchievementBtn", [] { OpenScreenOrSignIn(GameServices::ShowAchievementsNativePopup); });
    fields.Handler("OnSavedGamesBtn", [] { OpenScreenOrSignIn(GameSaver::ShowNativePopup); });
}

void GameServicesPopup::Open() {
    SlideIn();
    // Opening the popup again would otherwise leave two refresh loops running.
    StopAllRoutines();
    StartRoutine(RefreshStatus());
}

void GameServicesPopup::OnCloseBtn() {
    // Signed in, this clears the flag; signed out, it sets it. A sign-in still under way clears it
    // again if it succeeds.
    GameServices::SetPlayerOptedOut(!GameServices::IsAuthenticated());
    GameSaver::SoftSave();
    Close();
}

void GameServicesPopup::OnSignOutBtn() {
    // Goes by the state at the moment of the press, not by the button's text, which can lag by
    // about STATUS_INTERVAL.
    GameServices::IsAuthenticated() ? GameServices::SignOut() : SignIn();
    GameSaver::SoftSave();
}

void GameServicesPopup::OpenScreenOrSignIn(void (*openScreen)()) {
    GameServices::SetPlayerOptedOut(false);
    GameServices::IsAuthenticated() ? openScreen() : SignIn();
}

void GameServicesPopup::SignIn() {
    GameServices::SignIn(SignInInteractivity::CanPromptAlways);
}

Routine GameServicesPopup::RefreshStatus() {
    while (true) {
        const bool signedIn = GameServices::IsAuthenticated();
        signedInStatusLabel->SetText(signedIn ? "Signed-in as " + GameServices::LocalPlayerName() : "Not Signed-in");
        signInOutBtnLabel->SetText(signedIn ? "SIGN OUT" : "SIGN IN");
        co_await WaitForSeconds{STATUS_INTERVAL};
    }
}

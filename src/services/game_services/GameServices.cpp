/*
 * Passes sign-in, scores, unlocks and screen requests to the platform's current client, and keeps
 * the player's opt-out flag in the preferences. SignIn clears the flag and hands OnSignInResult to
 * the client; that callback settles the flag and raises OnAuthentictionSuccess. ShowScreen hangs
 * on that event: signed out, it subscribes itself, signs in, and runs again once the event is
 * raised.
 */
#include "services/game_services/GameServices.h"

#include "core/settings/GameServicesDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "platform/device/DeviceProfile.h"
#include "platform/game_services/GameServicesClient.h"
#include "platform/preferences/Preferences.h"
#include "services/analytics/AnalyticsEvent.h"

namespace PellomarKit::GameServices {
namespace {

using SignInStatus = GameServicesClient::SignInStatus;

constexpr const char* playerOptedOut_save_key = "GameServices.playerOptedOut";
constexpr float COMPLETE = 100.0f;  // percent

/// Null while nobody is signed in.
GameServicesClient* SignedInClient() {
    GameServicesClient* client = GameServicesClient::Current();
    return client && client->IsAuthenticated() ? client : nullptr;
}

void OnSignInResult(SignInStatus result) {
    if (!DeviceProfile::Current().isEditor) {
        Log::Info("Google Play Game Services authentication result: {}", EnumName(result));
    }
    // Only a cancel opts the player out here; other failures leave the flag as it stands.
    if (result == SignInStatus::Canceled) SetPlayerOptedOut(true);
    if (result != SignInStatus::Success) return;
    // Closing the popup while this sign-in was under way counted as opting out.
    SetPlayerOptedOut(false);
    OnAuthentictionSuccess.Raise();
}

void ShowScreen(void (GameServicesScreens::*show)()) {
    // Only its address matters: it is the key of the subscription. All screens share it, so asking
    // for a second screen during a sign-in replaces the first request.
    static constexpr char AWAITED_SCREEN{};
    // Dropped first, or each later sign-in would open the screen again.
    OnAuthentictionSuccess.Unsubscribe(&AWAITED_SCREEN);
    SetPlayerOptedOut(false);
    if (const GameServicesClient* client = SignedInClient()) return (*client->screens.*show)();
    // Subscribed before SignIn, so that a result which comes back at once is not missed.
    OnAuthentictionSuccess.Subscribe(&AWAITED_SCREEN, [show] { ShowScreen(show); });
    SignIn(SignInInteractivity::CanPromptAlways);
}

}  // namespace

bool playerOptedOut() {
    return Preferences::GetInt(playerOptedOut_save_key) == 1;
}

void SetPlayerOptedOut(bool optedOut) {
    Preferences::SetInt(playerOptedOut_save_key, optedOut ? 1 : 0);
}

void SignIn(SignInInteractivity signInInteractivity) {
    // Cleared before asking, so that a cancel reported to OnSignInResult has the last word.
    SetPlayerOptedOut(false);
    if (auto* client = GameServicesClient::Current()) client->Authenticate(signInInteractivity, OnSignInResult);
}

void SignOut() {
    SetPlayerOptedOut(true);
    if (auto* client = SignedInClient()) client->SignOut();
}

bool IsAuthenticated() {
    return SavedGamesClient::current != nullptr;
}

std::string LocalPlayerName() {
    return SignedInClient() ? SignedInClient()->playerName() : "";
}

std::string localPlayerId() {
    return SignedInClient() ? SignedInClient()->playerId() : "";
}

void ReportLeaderboard(int id, long long score) {
    if (auto* client = SignedInClient()) client->ReportScore(Database().leaderboards.at(id).Id(), score);
}

void ReportAchievementCompleted(int id) {
    if (!SignedInClient()) return;
    const AchievementData& achievement = Database().achievements.at(id);
    // The callback holds its own copy of the name, since the confirmation may come after this
    // method has returned.
    SignedInClient()->Unlock(achievement.Id(), [name = achievement.name](bool confirmed) {
        if (confirmed) AnalyticsEvent::AchievementUnlocked(name);
    });
}

void ReportAchievementProgress(int id, int totalStepsCompleted) {
    const AchievementData& achievement = Database().achievements.at(id);
    // Partial progress stops here and never reaches the services.
    if (achievement.GetPercentCompleted(static_cast<float>(totalStepsCompleted)) != COMPLETE) return;
    ReportAchievementCompleted(id);
    AnalyticsEvent::AchievementUnlocked(achievement.name);
}

void ShowLeaderboardsNativePopup() {
    ShowScreen(&GameServicesScreens::ShowLeaderboards);
}

void ShowAchievementsNativePopup() {
    ShowScreen(&GameServicesScreens::ShowAchievements);
}

GameServicesDatabase& Database() {
    // If the load throws, the static stays uninitialised and the next call tries again.
    static auto database = Assets::Require<GameServicesDatabase>(GameServicesDatabase::DataInstanceName);
    return database;
}

}  // namespace PellomarKit::GameServices

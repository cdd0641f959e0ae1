#pragma once

#include <string>

#include "engine/base/Event.h"
#include "platform/game_services/SignInInteractivity.h"

namespace PellomarKit {

struct GameServicesDatabase;

/// The game's front to sign-in, leaderboards, achievements and saved games.
/// Reports are skipped while nobody is signed in. An `id` is an index into the lists of `Database`.
namespace GameServices {

/// Raised by every sign-in that succeeds.
inline Event<> OnAuthentictionSuccess;

/// Whether the player has asked not to be signed in. It is kept between runs.
[[nodiscard]] bool playerOptedOut();
void SetPlayerOptedOut(bool optedOut);

/// Opts in; cancelling the prompt opts out again.
void SignIn(SignInInteractivity signInInteractivity);
/// Opts out.
void SignOut();
[[nodiscard]] bool IsAuthenticated();
/// Empty while nobody is signed in.
[[nodiscard]] std::string LocalPlayerName();
[[nodiscard]] std::string localPlayerId();

void ReportLeaderboard(int id, long long score);
void ReportAchievementCompleted(int id);
/// Only a completed achievement is reported. Its analytics event is sent at once, signed in or not, and again when
/// the services confirm the unlock.
void ReportAchievementProgress(int id, int totalStepsCompleted);

/// These sign in first if need be.
void ShowLeaderboardsNativePopup();
void ShowAchievementsNativePopup();

/// Loaded on first use.
[[nodiscard]] GameServicesDatabase& Database();

}  // namespace GameServices
}  // namespace PellomarKit

namespace GameServices = PellomarKit::GameServices;

#pragma once

#include "engine/base/Event.h"

namespace PellomarKit {

struct GameServicesDatabase;

/// The game's front to sign-in, leaderboards, achievements and saved games.
namespace GameServices {

/// Raised by every sign-in that succeeds.
inline Event<> OnAuthentictionSuccess;

/// Whether the player has asked not to be signed in. It is kept between runs.
[[nodiscard]] bool playerOptedOut();
void SetPlayerOptedOut(bool optedOut);

[[nodiscard]] bool IsAuthenticated();

/// Loaded on first use.
[[nodiscard]] GameServicesDatabase& Database();

}  // namespace GameServices
}  // namespace PellomarKit

namespace GameServices = PellomarKit::GameServices;

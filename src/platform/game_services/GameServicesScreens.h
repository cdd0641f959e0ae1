#pragma once

#include "platform/game_services/SavedGamesClient.h"

/// The screens of the game services, which the game draws in its own look.
class GameServicesScreens {
public:
    /// Asks whether to sign in to that account.
    virtual void ShowSignIn(const std::string& name, const std::string& place, std::function<void(bool)> onAnswer) = 0;
    /// Says why a sign-in that the player agreed to has not succeeded.
    virtual void ShowSignInFailure(const std::string& reason) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowSavedGames(const std::string& title, const std::string& fileName,
                                std::function<void(const std::optional<SavedGamesClient::Metadata>&)> onClosed) = 0;

protected:
    ~GameServicesScreens() = default;
};

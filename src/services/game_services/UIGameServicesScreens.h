/*
 * Declares the component through which the game services client reaches the game's own popups.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/game_services/GameServicesScreens.h"

class UIQuestionPopup;
class UIRecordsPopup;

/// Lends the game's popups to the game services.
class UIGameServicesScreens final : public Component, public GameServicesScreens {
public:
    void Declare(Fields& fields) override;

    void ShowSignIn(const std::string& name, const std::string& place, std::function<void(bool)> onAnswer) override;
    void ShowSignInFailure(const std::string& reason) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void ShowSavedGames(const std::string& title, const std::string& fileName,
                        std::function<void(const std::optional<SavedGamesClient::Metadata>&)> onClosed) override;

private:
    // Registers this object as the client's screens; does nothing if there is no client.
    void OnCreate() override;

    // Shared by sign-in prompts, sign-in failures and saved games, so a new one declines whatever
    // was still being asked.
    Handle<UIQuestionPopup> question;
    Handle<UIRecordsPopup> records;
};

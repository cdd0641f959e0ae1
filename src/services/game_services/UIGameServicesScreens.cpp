/*
 * Puts the platform client's requests on screen through two popups: one asks questions, the other
 * lists records. OnCreate hands this object to the client, and calls then arrive through the
 * GameServicesScreens interface. Answers travel back through the callbacks that come with each
 * request.
 */
#include "services/game_services/UIGameServicesScreens.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "platform/game_services/GameServicesClient.h"
#include "services/game_services/UIQuestionPopup.h"
#include "services/game_services/UIRecordsPopup.h"

using Metadata = SavedGamesClient::Metadata;

void UIGameServicesScreens::Declare(Fields& fields) {
    fields.Require("question", question);
    fields.Require("records", records);
}

void UIGameServicesScreens::OnCreate() {
    if (GameServicesClient* client = GameServicesClient::Current()) client->screens = this;
}

void UIGameServicesScreens::ShowSignIn(const std::string& name, const std::string& place,
                                       std::function<void(bool)> onAnswer) {
    // Open has to come first: it stores the callback and resets the message, and Ask then fills in
    // the question and reveals the button.
    question->Open("SIGN IN", {}, std::move(onAnswer));
    question->Ask(fmt::format("Play as {}?\nYour career and records are kept on {}.", name, place), "CONTINUE");
}

void UIGameServicesScreens::ShowSignInFailure(const std::string& reason) {
    question->Open("SIGN IN", reason, {});
}

void UIGameServicesScreens::ShowLeaderboards() {
    records->OpenLeaderboards();
}

void UIGameServicesScreens::ShowAchievements() {
    records->OpenAchievements();
}

void UIGameServicesScreens::ShowSavedGames(const std::string& title, const std::string& fileName,
                                           std::function<void(const std::optional<Metadata>&)> onClosed) {
    // Shared between the two callbacks below. The popup's callback owns it and the loading
    // callback only watches it, so once the question is answered or replaced it expires and a late
    // result is dropped.
    const auto found = std::make_shared<std::optional<Metadata>>();
    question->Open(title, "LOADING...", [found, onClosed](bool agreed) { onClosed(agreed ? *found : std::nullopt); });
    GameServicesClient::Current()->Open(
        fileName, [popup = question, found = std::weak_ptr(found)](auto status, const Metadata& snapshot) {
            // The popup holds `found` for as long as it is asking this question.
            if (!popup || found.expired()) return;
            if (status != SavedGamesClient::Status::Success) return popup->Ask("No Connection...", {});
            if (snapshot.description.empty()) return popup->Ask("There is no saved game yet.", {});
            *found.lock() = snapshot;
            popup->Ask(snapshot.description + "\nLoading it replaces the career on this device.", "LOAD");
        });
}

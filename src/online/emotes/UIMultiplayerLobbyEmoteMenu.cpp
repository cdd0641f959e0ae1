/*
 * Opens and closes the row of emote buttons and turns a click on one into a clip and a line for
 * the lobby menu. `Show` must come first with the local driver's place, since that decides which
 * clip a button stands for. After an accepted emote the options are closed and disabled, and the
 * lobby menu enables them again when the emote's time is up.
 */
#include "online/emotes/UIMultiplayerLobbyEmoteMenu.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/math/GlobalRandom.h"
#include "engine/widgets/Button.h"
#include "online/UIMultiplayerMenu.h"
#include "online/emotes/UIEmoteButton.h"

void UIMultiplayerLobbyEmoteMenu::Declare(Fields& fields) {
    fields.Require("menu", menu);
    fields.Handler("OnOptionsBtn", [this] { optionsShown ? HideOptions() : ShowOptions(); });
}

void UIMultiplayerLobbyEmoteMenu::Show(int driverIndex, int numDrivers) {
    Log::Info("Showing Emote Menu. Driver Index={}, numDrivers={}", driverIndex, numDrivers);
    using enum PlayerLocation;
    // Of four drivers, 0 is `Left`, 3 is `Right` and the rest are `Centre`. A driver alone is
    // `Left`, since that test comes first.
    location = driverIndex == 0 ? Left : (driverIndex + 1 == numDrivers ? Right : Centre);
    gameObject().SetActive(true);
    HideOptions();
    EnableOptions();
}

void UIMultiplayerLobbyEmoteMenu::Hide() {
    HideOptions();
    gameObject().SetActive(false);
}

void UIMultiplayerLobbyEmoteMenu::ShowOptions() {
    optionsShown = true;
    // The search has to take in inactive objects, or buttons once hidden could not be shown again.
    for (const auto& option : gameObject().GetComponentsInChildren<UIEmoteButton>(true)) option->Show();
}

void UIMultiplayerLobbyEmoteMenu::HideOptions() {
    optionsShown = false;
    for (const auto& option : gameObject().GetComponentsInChildren<UIEmoteButton>(true)) option->Hide();
}

void UIMultiplayerLobbyEmoteMenu::SetOptionsEnabled(bool enabled) {
    optionsEnabled = enabled;
    for (const auto& option : gameObject().GetComponentsInChildren<UIEmoteButton>(true)) {
        option->GetComponent<Button>()->SetEnabled(enabled);
    }
}

void UIMultiplayerLobbyEmoteMenu::OnEmote(std::span<const std::string> emoteNames,
                                          std::span<const std::string> emoteSpeechMessages) {
    const int lines = static_cast<int>(emoteSpeechMessages.size());
    // The order of `PlayerLocation` is the order of the names: centre, left, right. With only two
    // names, `Right` is 2 and gets the last, at 1.
    const std::string clip =
        emoteNames.empty() ? "" : emoteNames[std::min(static_cast<std::size_t>(location), emoteNames.size() - 1)];
    const std::string speech = lines == 0 ? "" : emoteSpeechMessages[GlobalRandom::Range(0, lines)];
    // A refused emote leaves the options open for another try.
    if (!menu->OnLocalEmote(clip, speech)) return;
    HideOptions();
    DisableOptions();
}

#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "online/OnlineFwd.h"

/// The button by the local driver in the lobby, and the `UIEmoteButton`s that it opens.
class UIMultiplayerLobbyEmoteMenu : public Component {
public:
    /// In the row of drivers, so that a wave goes towards the others.
    enum class PlayerLocation { Centre, Left, Right };

    void Declare(Fields& fields) override;

    void Show(int driverIndex, int numDrivers);
    void Hide();
    void ShowOptions();
    void HideOptions();
    void EnableOptions() { SetOptionsEnabled(true); }
    void DisableOptions() { SetOptionsEnabled(false); }

    void OnEmote(std::span<const std::string> emoteNames, std::span<const std::string> emoteSpeechMessages);

    [[nodiscard]] bool Hidden() const { return !gameObject().activeSelf(); }
    [[nodiscard]] bool OptionsShown() const { return optionsShown; }
    [[nodiscard]] bool OptionsEnabled() const { return optionsEnabled; }

private:
    void SetOptionsEnabled(bool enabled);

    Handle<UIMultiplayerMenu> menu;
    PlayerLocation location = PlayerLocation::Centre;
    bool optionsShown = false;
    bool optionsEnabled = true;
};

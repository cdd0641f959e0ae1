// What the players in the lobby act out and say to each other.

#include "core/profile/PlayerInfo.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/widgets/text/Utf8.h"
#include "online/UIMultiplayerMenu.h"
#include "online/emotes/UIMultiplayerLobbyEmoteMenu.h"
#include "online/emotes/UIMultiplayerLobbySpeechBubble.h"
#include "online/lobby/UIMultiplayerLobbyDriver.h"
#include "online/lobby/UIMultiplayerLobbyScene.h"
#include "track/util/TransformExtensions.h"
#include "ui/UImanager.h"

namespace {
// The limit on text from other players, in the log and in a bubble; the local player's lines go
// without it.
constexpr std::size_t LONGEST_LINE = 48;  ///< characters
}

void UIMultiplayerMenu::SetupEmoteMenu(int numDrivers) {
    const int index = lobbyScene->GetLocalDriverIndex();
    const auto driver = lobbyScene->GetDriver(index);
    if (!driver) return Log::Info("SetupEmoteMenu lobbyScene.GetDriver was null!");

    Transform& menu = emoteMenu->transform();
    const Vector3 before = menu.position();
    // Only the new x is kept, so the menu moves along the row to the driver but stays at its own
    // height and depth.
    TransformExtensions::OverlayPosition(menu, driver->transform().position(), lobbyScene->renderCamera.get(),
                                         UI().NGUICam.get());
    menu.SetPosition({menu.position().x, before.y, before.z});
    emoteMenu->Show(index, numDrivers);
}

Handle<UIMultiplayerLobbyDriver> UIMultiplayerMenu::DriverAt(int index) const {
    const auto driver = lobbyScene ? lobbyScene->GetDriver(index) : nullptr;
    if (!driver) Log::Info("lobbyScene.GetDriver was null!");
    return driver;
}

bool UIMultiplayerMenu::OnLocalEmote(const std::string& emoteName, const std::string& emoteSpeechMessage) {
    Log::Info("Local emote: {}", emoteName);
    const int index = lobbyScene ? lobbyScene->GetLocalDriverIndex() : -1;
    const auto driver = DriverAt(index);
    // A line without a clip does not need an idle driver, and holds the options for the bubble's
    // two seconds. Any other emote that the driver refuses ends here, with nothing sent or said.
    const bool speechOnly = emoteName.empty() && !emoteSpeechMessage.empty();
    float seconds = UIMultiplayerLobbySpeechBubble::SECONDS_SHOWN;
    if (!driver || (!speechOnly && !driver->PlayEmote(emoteName, seconds))) return false;

    // `PlayEmote` has put the clip's length plus a margin in `seconds`: a clip of 1.5 seconds
    // frees the options after 1.6.
    CallLater(seconds, [this] { emoteMenu->EnableOptions(); });
    networkView.Call("OnRemoteEmote", Wire::Receivers::Others, {index, emoteName, emoteSpeechMessage});
    Speak(index, emoteSpeechMessage);
    return true;
}

void UIMultiplayerMenu::OnLocalEmote(EmoteGroup emoteGroup) {
    Log::Info("Local emote: {}", EnumName(emoteGroup));
    const int index = lobbyScene ? lobbyScene->GetLocalDriverIndex() : -1;
    std::string emoteName;
    // The clip drawn here is sent, not the group, since a draw of their own could show the others
    // a different emote.
    if (const auto driver = DriverAt(index); driver && driver->PlayRandomEmote(emoteGroup, emoteName)) {
        networkView.Call("OnRemoteEmote", Wire::Receivers::Others, {index, emoteName, std::string()});
    }
}

void UIMultiplayerMenu::OnRemoteEmote(int sender, int driverIndex, const std::string& emoteName,
                                      const std::string& speech) {
    const auto player = lobbyScene ? lobbyScene->GetPlayer(driverIndex) : nullptr;
    // The row here may differ from the sender's while players come and go, so a call counts only
    // if its sender holds the place it names.
    if (!player || player->NetworkID != sender) return;

    Log::Info("Remote emote: {}, {}", driverIndex, PlainText(emoteName, LONGEST_LINE));
    if (const auto driver = DriverAt(driverIndex)) {
        // The result is ignored: a driver busy with another emote skips this one, but its line is
        // still shown.
        driver->PlayEmote(emoteName);
        Speak(driverIndex, PlainText(speech, LONGEST_LINE));
    }
}

void UIMultiplayerMenu::Speak(int driverIndex, std::string_view speech) const {
    // Callers have found a driver at this index, so it is not negative, but a scene with more
    // places than bubbles could exceed the array.
    if (showSpeechBubbles && !speech.empty() && driverIndex < PLACES) speechBubbles[driverIndex]->ShowMessage(speech);
}

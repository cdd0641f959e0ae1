// The panel's views and its connection.

#include "online/UIMultiplayerMenu.h"

#include "core/GameManager.h"
#include "core/catalogue/drivers/DriverData.h"
#include "engine/assets/Fields.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Lifecycle.h"
#include "engine/input/Screen.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetAnimation.h"
#include "engine/widgets/text/Utf8.h"
#include "menus/UIModeMenu.h"
#include "online/UIMultiplayerHUDMessage.h"
#include "online/emotes/UIMultiplayerLobbyEmoteMenu.h"
#include "online/emotes/UIMultiplayerLobbySpeechBubble.h"
#include "online/lobby/UIMultiplayerLobbyScene.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "services/game_services/GameServices.h"
#include "ui/hud/tags/MarkerUI.h"

namespace {

// How long the status line shows each, in seconds.
constexpr float CONNECTING_SECONDS = 11.0f;
constexpr float NO_CONNECTION_SECONDS = 5.0f;
// Nearly three hours, so in practice the line stands until another message replaces it.
constexpr float WAITING_SECONDS = 9999.0f;

// Limits how much of the server's own wording goes into the log.
constexpr std::size_t LONGEST_REFUSAL = 80;  ///< characters

Handle<UIMultiplayerMenu> instance;

// Zero and one have wordings of their own; 12 gives "12 WINS".
std::string WinsText(int wins) {
    if (wins == 0) return "NO WINS";
    return wins == 1 ? "1 WIN" : std::to_string(wins) + " WINS";
}

}  // namespace

const Handle<UIMultiplayerMenu>& UIMultiplayerMenu::Instance() {
    return instance;
}

// The common group and the full-screen graphic are optional, and are tested wherever they are
// used.
void UIMultiplayerMenu::Declare(Fields& fields) {
    fields.Add("commonGroup", commonGroup);
    fields.Require("halfScreenGroup", halfScreenGroup);
    fields.Require("fullScreenGroup", fullScreenGroup);
    fields.Require("FindRaceBtn", FindRaceBtn);
    fields.Require("winsLabel", winsLabel);
    fields.Add("fullscreenGraphic", fullscreenGraphic);
    fields.Require("lobbyTexture", lobbyTexture);
    fields.Require("multiplayerMessage", multiplayerMessage);
    fields.Require("raceCountdownLabel", raceCountdownLabel);
    fields.Require("playerLabels", playerLabels);
    fields.Require("speechBubbles", speechBubbles);
    fields.Require("markersGroup", markersGroup);
    fields.Require("emoteMenu", emoteMenu);
    fields.Add("useRTT", useRTT);
    fields.Add("showOpenLabels", showOpenLabels);
    fields.Add("showSpeechBubbles", showSpeechBubbles);
    fields.Add("enableEmoteMenu", enableEmoteMenu);
    fields.Add("connectionTimeoutSeconds", connectionTimeoutSeconds);
    fields.Add("joinRoomTimeoutSeconds", joinRoomTimeoutSeconds);
}

// Wires the panel to the app's lifecycle, the client's events and the messages of other players. A
// lost connection and a stranded one both end in GiveUpConnection, while a failed random join
// leads on to a room of one's own.
void UIMultiplayerMenu::OnCreate() {
    instance = this;
    Lifecycle::OnBackground.Subscribe(this, [this](bool pause) {
        if (IsShown()) Pause(pause);
    });

    MultiplayerClient& client = MultiplayerClient::Instance();
    client.OnConnectedToMaster.Subscribe(this, [this] { OnConnectedToMaster(); });
    client.OnRandomJoinFailed.Subscribe(this, [] { OnRandomJoinFailed(); });
    client.OnJoinedRoom.Subscribe(this, [this] { OnJoinedRoom(); });
    client.OnJoinRoomFailed.Subscribe(this, std::bind_front(&UIMultiplayerMenu::OnJoinRoomFailed, this));
    client.OnStranded.Subscribe(this, [this] { GiveUpConnection(); });
    client.OnConnectionLost.Subscribe(this, [this] { GiveUpConnection(); });
    client.OnPlayerConnected.Subscribe(this, [this](const Wire::Player&) { OnPlayerConnected(); });
    client.OnPlayerDisconnected.Subscribe(this, [this](const Wire::Player&) { OnPlayerDisconnected(); });

    using enum NetworkView::From;
    // The start time and the start itself are taken from the master alone, so that one player
    // decides them for the room; emotes may come from anyone.
    networkView.On<double>("SetAutoStartRaceTime", Master, [this](int, double time) { SetAutoStartRaceTime(time); });
    networkView.On<int>("OnStartRace", Master, [this](int, int round) { OnStartRace(round); });
    networkView.On<int, std::string, std::string>("OnRemoteEmote", Anyone,
                                                  std::bind_front(&UIMultiplayerMenu::OnRemoteEmote, this));
}

void UIMultiplayerMenu::Update() {
    // Open only notes that a connection is due, and it begins here in the next update. The
    // exchange clears the flag first, so one opening connects once.
    if (std::exchange(connectionDue, false)) InitMultiplayer();
    if (state == MultiplayerState::Lobby) UpdateAutoStart();
}

void UIMultiplayerMenu::Init() {
    if (commonGroup) commonGroup->SetActive(true);
    halfScreenGroup->SetActive(true);
    fullScreenGroup->SetActive(false);
    ClearLobbyWidgets();
}

// Shows the panel in one of its views. Lobby widgets are cleared each time, so names, bubbles and
// markers of an earlier room do not reappear.
void UIMultiplayerMenu::Open(State view) {
    Screen::keepAwake = true;
    // A panel opened anew must not be closed by a return from the background that belonged to an
    // earlier session.
    wasInMultiplayerBeforePause = false;
    // Only the full-screen view connects; choosing another before the next update cancels a
    // connection still due.
    connectionDue = view == State::fullscreen;
    uiState = view;
    gameObject().SetActive(true);
    ClearLobbyWidgets();

    switch (view) {
        case State::fullscreen:
            ShowTeaser(false);
            fullScreenGroup->SetActive(true);
            if (fullscreenGraphic) fullscreenGraphic->PlayReverse();
            return SetupLobbyScene();
        case State::halfScreen:
            winsLabel->SetText(WinsText(profile().multiplayerWinsCount));
            ShowTeaser(true);
            fullScreenGroup->SetActive(false);
            if (fullscreenGraphic) fullscreenGraphic->PlayForward();
            return;
        case State::minimised: return ShowTeaser(false);
        case State::nullState: return Log::Info("ignoring request to mp.SwitchTo() since it was undefined!");
    }
}

// Leaves the panel hidden and the client disconnected, whichever stage the connection had reached.
// The due flag is cleared too, or a panel closed before its first update would connect when next
// shown.
void UIMultiplayerMenu::Close() {
    Screen::keepAwake = false;
    connectionDue = false;
    gameObject().SetActive(false);
    CloseLobbyScene();
    ClearAllMarkers();
    if (state != MultiplayerState::Inactive) ShutDownMultiplayer();
}

void UIMultiplayerMenu::ShowTeaser(bool shown) {
    halfScreenGroup->SetActive(shown);
    for (const auto& button : FindRaceBtn) button->SetEnabled(shown);
}

void UIMultiplayerMenu::SetupLobbyScene() {
    lobbyScene = FindObjectOfType<UIMultiplayerLobbyScene>();
    // Without a lobby scene the panel still works, but has no picture of the drivers.
    if (!lobbyScene) return;
    lobbyTexture->image = lobbyScene->Open(useRTT);
    // The height follows from the width, so the picture is not stretched: 1024 wide at an aspect
    // of 16:9 becomes 576 high.
    if (useRTT) lobbyTexture->size.y = static_cast<float>(Math::RoundToInt(lobbyTexture->size.x / lobbyScene->Aspect));
}

void UIMultiplayerMenu::CloseLobbyScene() {
    if (lobbyScene) lobbyScene->Close();
    lobbyTexture->image = nullptr;
}

void UIMultiplayerMenu::ClearLobbyWidgets() {
    raceCountdownLabel->gameObject().SetActive(false);
    for (const auto& label : playerLabels) label->SetText("");
    for (const auto& bubble : speechBubbles) bubble->Hide();
    ClearAllMarkers();
    emoteMenu->Hide();
}

void UIMultiplayerMenu::ClearAllMarkers() {
    for (const auto& marker : markersGroup->gameObject().GetComponentsInChildren<MarkerUI>(true)) {
        marker->gameObject().DestroyImmediate();
    }
}

// The single place where the connection's state changes, so each change is logged; asking for the
// current state does nothing.
void UIMultiplayerMenu::ChangeState(MultiplayerState newState) {
    if (newState == state) return;
    Log::Info("[Multiplayer] Changing state from {} to {}", EnumName(state), EnumName(newState));
    state = newState;
    // Entering the lobby wipes both times, so a start time stored before this step would be lost.
    if (state == MultiplayerState::Lobby) autoStartRaceTime = giveUpTime = NO_START_TIME;
}

// Going to the background ends the session at once, and coming back leads to the start menu and
// not into the old room.
void UIMultiplayerMenu::Pause(bool pause) {
    Log::Info("{}", Text::TrueOrFalse(pause));
    if (pause) {
        // Noted before the shutdown, which leaves the state Inactive and so wipes out the evidence
        // that a session was running.
        wasInMultiplayerBeforePause = state != MultiplayerState::Inactive;
        if (wasInMultiplayerBeforePause) ShutDownMultiplayer();
    } else if (std::exchange(wasInMultiplayerBeforePause, false)) {
        // The shutdown was done on the way out, so with the state still Inactive this only tidies
        // up the panel.
        Close();
        UI().modeMenu->Close(false);
        UI().OpenMenu(UImanager::State::startMenu);
    }
}

void UIMultiplayerMenu::InitMultiplayer() {
    ChangeState(MultiplayerState::Connecting);
    // An earlier attempt is stopped first, or its timeout could give up the new connection.
    connectRoutine.Stop();
    connectRoutine = StartRoutine(ConnectToNetwork());
}

// Runs one attempt from start to finish: connect, wait for the master server, ask for a random
// room, and wait again. The two waits have separate limits, so the longest attempt lasts about the
// sum of both. Success is signalled from outside, by OnConnectedToMaster for the first wait and
// OnJoinedRoom for the second.
Routine UIMultiplayerMenu::ConnectToNetwork() {
    MultiplayerClient& client = MultiplayerClient::Instance();
    // Cleared before Connect, or the success of an earlier attempt would end the wait at once.
    connectedToNetwork = false;
    multiplayerMessage->ShowMessage("Connecting...", CONNECTING_SECONDS);
    // The name is settled before the properties are taken from the profile, so that they are built
    // from its current state.
    ChoosePlayerName();
    client.localProperties = profile().GetHashTable();

    // If the client refuses to start at all, both waits are skipped and the attempt is given up
    // immediately.
    if (client.Connect(game().multiplayerServerId)) {
        const double deadline = Time::time() + connectionTimeoutSeconds;
        while (!connectedToNetwork && Time::time() <= deadline) co_await NextFrame{};
    }
    if (connectedToNetwork) {
        client.JoinRandomRoom();
        // Joining a room stops this routine.
        co_await WaitForSeconds{joinRoomTimeoutSeconds};
    }
    // Reached when connecting or joining has failed or taken too long. It stays the last step,
    // because it stops the routine it is called from.
    GiveUpConnection();
}

// Prefers the game service's name, unless that is empty or still the placeholder "Uninitialized",
// and then falls back on the driver's. With neither, the profile keeps the name it has.
void UIMultiplayerMenu::ChoosePlayerName() {
    if (const std::string name = GameServices::LocalPlayerName(); !name.empty() && name != "Uninitialized") {
        profile().name = name;
    } else if (const auto driver = profile().Driver()) {
        profile().name = driver->displayName;
    }
}

void UIMultiplayerMenu::OnConnectedToMaster() {
    Log::Info("OnConnectedToMaster()");
    connectedToNetwork = true;
}

// Finding no room is not treated as an error: the player opens one and waits there for others. The
// state stays Connecting, and the join timeout goes on covering this step.
void UIMultiplayerMenu::OnRandomJoinFailed() {
    MultiplayerClient::Instance().CreateRoom(PLACES);
}

void UIMultiplayerMenu::OnJoinRoomFailed(int code, const std::string& message) {
    Log::Info("[Multiplayer] The server refused the join with code {}: {}", code, PlainText(message, LONGEST_REFUSAL));
    GiveUpConnection();
}

// At once, not in the routine's next turn: the start time, or the start itself, may be right behind this notice.
void UIMultiplayerMenu::OnJoinedRoom() {
    Log::Info("OnJoinedRoom");
    // Otherwise the wait for the join would run out later and give up a room already entered.
    connectRoutine.Stop();
    multiplayerMessage->ShowMessage("Waiting for drivers...", WAITING_SECONDS);
    // From here on, Update also drives the automatic start.
    ChangeState(MultiplayerState::Lobby);
    UpdateOpponentList();
}

// A join that is refused or never answered ends here too, so that the player is told and may try again, rather than
// watching "Connecting..." run out with the connection left open.
void UIMultiplayerMenu::GiveUpConnection() {
    // From the start of a race on, its controller tells the player.
    if (state != MultiplayerState::Connecting && state != MultiplayerState::Lobby) return;
    connectRoutine.Stop();
    MultiplayerClient::Instance().Disconnect();
    // Not Inactive, so a later Close or a move to the background still shuts the session down.
    // Leaving Lobby also stops the automatic start.
    ChangeState(MultiplayerState::Connecting);
    ClearLobbyWidgets();
    // The drivers standing in the scene belong to the room just left.
    if (lobbyScene) lobbyScene->DestroyAllDrivers();
    multiplayerMessage->ShowMessage("No Connection...", NO_CONNECTION_SECONDS);
}

void UIMultiplayerMenu::ShutDownMultiplayer() {
    connectRoutine.Stop();
    // Set before disconnecting, so that a lost-connection notice arriving meanwhile is ignored by
    // GiveUpConnection, which acts only while connecting or in the lobby. The player who leaves on
    // purpose is then not told "No Connection...".
    ChangeState(MultiplayerState::ShuttingDown);
    MultiplayerClient::Instance().Disconnect();
    ChangeState(MultiplayerState::Inactive);
}

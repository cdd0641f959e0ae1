#pragma once

#include <array>
#include <limits>

#include "online/OnlineFwd.h"
#include "online/emotes/EmoteGroup.h"
#include "platform/multiplayer/NetworkView.h"
#include "ui/UIsingletonAccess.h"

class MarkerUI;

/// The online half of the mode menu. Opened full-screen, it finds a room and shows its players in the lobby, where they
/// can emote until a shared countdown starts the race. There is no ready button.
class UIMultiplayerMenu : public UIsingletonAccess {
public:
    enum class State { nullState = -1, fullscreen, halfScreen, minimised };
    /// It stays in `StartingNewGame` throughout the race, and in `Connecting` after a failure.
    enum class MultiplayerState { Inactive, Connecting, Lobby, StartingNewGame, PlayingGame, PostRace, ShuttingDown };

    static constexpr int PLACES = Wire::MOST_PLAYERS;
    static constexpr int VIEW_ID = 1;
    static constexpr double NO_START_TIME = std::numeric_limits<double>::max();

    [[nodiscard]] static const Handle<UIMultiplayerMenu>& Instance();

    void Declare(Fields& fields) override;

    void Init();
    void Open(State view);
    /// Disconnects too.
    void Close();
    void ShutDownMultiplayer();

    /// False when the local driver is busy, or cannot do that. Either text may be empty.
    bool OnLocalEmote(const std::string& emoteName, const std::string& emoteSpeechMessage);
    void OnLocalEmote(EmoteGroup emoteGroup);

    State uiState = State::nullState;
    MultiplayerState state = MultiplayerState::Inactive;
    Handle<UIMultiplayerLobbyScene> lobbyScene;
    double autoStartRaceTime = NO_START_TIME;  ///< on the network clock
    /// The longest wait for more players, in seconds, by the number in the room.
    std::array<double, PLACES + 1> maxTimeForOpponents{NO_START_TIME, 30.0, 30.0, 20.0, 10.0};
    int selectedRoundIndex = 0;  ///< among the online rounds; the master's is raced
    /// Seconds in company after which the master is taken to be one that will never start the race.
    double longestWaitForStart = 100.0;

private:
    void OnCreate() override;
    void Update() override;

    // The views and the connection, in UIMultiplayerMenu.cpp.
    void ShowTeaser(bool shown);
    void SetupLobbyScene();
    void CloseLobbyScene();
    void ClearLobbyWidgets();
    void ClearAllMarkers();
    void ChangeState(MultiplayerState newState);
    void Pause(bool pause);
    void InitMultiplayer();
    Routine ConnectToNetwork();
    void ChoosePlayerName();
    void OnConnectedToMaster();
    static void OnRandomJoinFailed();
    void OnJoinRoomFailed(int code, const std::string& message);
    void OnJoinedRoom();
    void OnPlayerConnected() { UpdateOpponentList(); }
    void OnPlayerDisconnected() { UpdateOpponentList(); }
    void GiveUpConnection();

    // The lobby and its start, in UIMultiplayerMenuLobby.cpp.
    void UpdateOpponentList();
    void RefreshPlaceLabel(int index);
    void UpdateLevelSelection();
    void UpdateAutoStart();
    /// Whole seconds, never fewer than 1. `remaining` is in seconds.
    void ShowCountdown(double remaining);
    void SetAutoStartRaceTime(double startTime) { autoStartRaceTime = startTime; }
    void OnStartRace(int round);

    // Emotes, in UIMultiplayerMenuEmotes.cpp.
    void SetupEmoteMenu(int numDrivers);
    [[nodiscard]] Handle<UIMultiplayerLobbyDriver> DriverAt(int index) const;
    void OnRemoteEmote(int sender, int driverIndex, const std::string& emoteName, const std::string& speech);
    void Speak(int driverIndex, std::string_view speech) const;

    Handle<GameObject> commonGroup, halfScreenGroup, fullScreenGroup;
    std::vector<Handle<Button>> FindRaceBtn;
    Handle<Label> winsLabel;
    Handle<WidgetAnimation> fullscreenGraphic;
    Handle<Sprite> lobbyTexture;
    Handle<UIMultiplayerHUDMessage> multiplayerMessage;
    Handle<Label> raceCountdownLabel;
    std::array<Handle<Label>, PLACES> playerLabels;
    std::array<Handle<UIMultiplayerLobbySpeechBubble>, PLACES> speechBubbles;
    Handle<Transform> markersGroup;
    Handle<UIMultiplayerLobbyEmoteMenu> emoteMenu;
    bool useRTT = false;
    bool showOpenLabels = true;
    bool showSpeechBubbles = true;
    bool enableEmoteMenu = true;
    float connectionTimeoutSeconds = 10.0f;
    float joinRoomTimeoutSeconds = 5.0f;

    NetworkView networkView{VIEW_ID};
    std::array<Handle<MarkerUI>, PLACES> playerMarkers;
    RoutineHandle connectRoutine;
    bool connectionDue = false;  ///< in the next frame, since the panel is opened before it is shown
    bool connectedToNetwork = false;
    bool wasInMultiplayerBeforePause = false;
    double giveUpTime = NO_START_TIME;  ///< on the network clock
    int secondsShown = 0;               ///< by the countdown
};

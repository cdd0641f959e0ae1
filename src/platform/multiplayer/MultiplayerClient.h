#pragma once

#include <map>
#include <memory>

#include "engine/base/Event.h"
#include "platform/multiplayer/wire/Messages.h"

class NetworkView;
class ServerConnection;

/// The game's side of the race server: the connection, the room and its players, and the clock that they share.
/// Nothing arrives except inside `Step`. See `NetworkView` for what the players say to each other.
class MultiplayerClient {
public:
    [[nodiscard]] static MultiplayerClient& Instance();
    ~MultiplayerClient();

    /// Begins a new connection. False when that cannot even be tried, as without a `server`.
    bool Connect(std::string gameVersion);
    /// Leaves the room too, and raises nothing.
    void Disconnect();
    /// Disconnects, and waits until every connection has said goodbye: for a game that ends, so that none outlives it.
    void HangUpAll();

    void JoinRandomRoom();
    /// Creates an open room and joins it. Players who ask at the same moment are given the same one.
    void CreateRoom(int maxPlayers);
    /// Only the master can.
    void CloseRoom();

    [[nodiscard]] bool InRoom() const { return localActor_ != 0; }
    /// By actor number; empty outside a room.
    [[nodiscard]] const std::vector<Wire::Player>& players() const { return players_; }
    /// 0 outside a room.
    [[nodiscard]] int localActor() const { return localActor_; }
    /// The master is whoever has been in the room longest.
    [[nodiscard]] bool IsMasterClient() const { return InRoom() && masterActor == localActor_; }
    /// Seconds on the network clock, which runs on when the connection has ended.
    [[nodiscard]] double time() const;

    /// Once a frame: delivers what has arrived, then sends the views' states when they are due.
    void Step();

    std::string server;                ///< HOST[:PORT]; empty for none
    PlayerProperties localProperties;  ///< published on joining a room
    /// While clear, everything that arrives waits. Connecting sets it.
    bool isMessageQueueRunning = true;

    Event<> OnConnectedToMaster, OnJoinedRoom, OnRandomJoinFailed;
    Event<int /*code*/, const std::string& /*message*/> OnJoinRoomFailed;
    Event<const Wire::Player&> OnPlayerConnected, OnPlayerDisconnected;
    /// Everybody else has left, and the room will admit no more.
    Event<> OnStranded;
    /// The connection has broken, or could not be made.
    Event<> OnConnectionLost;

private:
    friend class NetworkView;

    MultiplayerClient();

    void Send(const Wire::Request& request);
    void DeliverNotices();
    void SendStates();

    void Handle(Wire::Joined& joined);
    void Handle(Wire::NoRoomFound&) { OnRandomJoinFailed.Raise(); }
    void Handle(Wire::JoinRefused& refusal) { OnJoinRoomFailed.Raise(refusal.code, refusal.message); }
    void Handle(Wire::PlayerEntered& entered);
    void Handle(Wire::PlayerLeft& left);
    void Handle(Wire::Stranded&) { OnStranded.Raise(); }
    void Handle(Wire::Call& call);
    void Handle(Wire::State& state);

    std::unique_ptr<ServerConnection> connection;
    std::vector<std::unique_ptr<ServerConnection>> closing;  ///< still saying goodbye
    bool announced = false;                                  ///< `OnConnectedToMaster`, for this connection
    std::string version;
    double clockOffset = 0.0;     ///< seconds to add to `Wire::SteadySeconds` for the server's time
    double nextStatesTime = 0.0;  ///< on the local clock

    std::vector<Wire::Player> players_;
    int localActor_ = 0;
    int masterActor = 0;
    std::map<int, const NetworkView*> views;
};

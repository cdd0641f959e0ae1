/*
 * Turns what the server connection receives into room state and events, and passes the game's
 * requests the other way. Step drives it: it takes over the connection's status and clock, drains
 * the waiting notices into the Handle overloads, then sends the states of the views that the local
 * player owns. Handlers that change the room do so before they raise their event, so listeners see
 * the new state. A connection that is given up moves to a closing list, where it finishes its
 * goodbye while a new one may already be running.
 */
#include "platform/multiplayer/MultiplayerClient.h"

#include <set>

#include "engine/base/Guarded.h"
#include "platform/multiplayer/NetworkView.h"
#include "platform/multiplayer/ServerConnection.h"

namespace {

using Status = ServerConnection::Status;

constexpr double STATE_INTERVAL = 0.1;  ///< seconds

bool IsKnown(int actor, const std::vector<Wire::Player>& players) {
    return std::ranges::find(players, actor, &Wire::Player::actor) != players.end();
}

// The set drops duplicates, so the sizes differ if a number repeats: actors 1, 2, 2 leave two
// entries against three players.
bool AreDistinct(const std::vector<Wire::Player>& players) {
    std::set<int> actors;
    for (const Wire::Player& player : players) actors.insert(player.actor);
    return actors.size() == players.size();
}

}  // namespace

// Defined here because the header only forward-declares ServerConnection, and destroying the
// owning pointers needs the complete type.
MultiplayerClient::MultiplayerClient() = default;
MultiplayerClient::~MultiplayerClient() = default;

MultiplayerClient& MultiplayerClient::Instance() {
    static MultiplayerClient instance;
    return instance;
}

bool MultiplayerClient::Connect(std::string gameVersion) {
    // Runs before the address is checked, so a failed attempt still ends the old connection and
    // leaves its room.
    Disconnect();
    const auto endpoint = ServerConnection::Endpoint::Parse(server);
    if (!endpoint && !server.empty()) Log::Warning("The race server \"{}\" is not of the form HOST[:PORT]", server);
    if (!endpoint) return false;

    version = std::move(gameVersion);
    isMessageQueueRunning = true;
    // Disconnect has left the pointer null, and it stays null unless construction completes, which
    // is what the result tells.
    Guarded("Connecting to the race server", [&] { connection = std::make_unique<ServerConnection>(*endpoint); });
    return connection != nullptr;
}

void MultiplayerClient::Disconnect() {
    // Close only asks the thread to stop. The object is kept because destroying it would join that
    // thread and hold up the frame.
    if (connection) closing.emplace_back(std::move(connection))->Close();
    announced = false;
    players_.clear();
    // Actor 0 is what InRoom takes for being outside a room. The clock offset is left alone, so
    // time() runs on.
    localActor_ = masterActor = 0;
}

void MultiplayerClient::HangUpAll() {
    Disconnect();
    // Each waits for its own goodbye, a second at most.
    closing.clear();
}

void MultiplayerClient::JoinRandomRoom() {
    Send(Wire::JoinRandomRoom{version, localProperties});
}

void MultiplayerClient::CreateRoom(int maxPlayers) {
    Send(Wire::CreateRoom{version, localProperties, maxPlayers});
}

void MultiplayerClient::CloseRoom() {
    Send(Wire::CloseRoom{});
}

double MultiplayerClient::time() const {
    return Wire::SteadySeconds() + clockOffset;
}

void MultiplayerClient::Send(const Wire::Request& request) {
    if (connection) connection->Send(request);
}

void MultiplayerClient::Step() {
    std::erase_if(closing, [](const auto& old) { return old->status() == Status::Ended; });
    if (!connection || !isMessageQueueRunning) return;

    // Read first, so that the last notices are not lost to an end that comes while they are being delivered.
    const Status status = connection->status();
    if (status == Status::Connected) {
        clockOffset = connection->clockOffset();
        // The exchange lets the event through once for each connection, and Disconnect rearms it.
        if (!std::exchange(announced, true)) OnConnectedToMaster.Raise();
    }
    DeliverNotices();
    SendStates();
    if (status == Status::Ended && connection) {
        // Comes before the event, so that a listener can call Connect at once without having the
        // new connection torn down.
        Disconnect();
        OnConnectionLost.Raise();
    }
}

void MultiplayerClient::DeliverNotices() {
    // Both conditions are tested again for every notice, since a handler may disconnect or pause
    // the queue. After a pause the rest stay in the connection's inbox.
    while (connection && isMessageQueueRunning) {
        std::optional<Wire::Notice> notice = connection->Receive();
        if (!notice) return;
        std::visit(
            [this](auto& message) {
                // A notice without an overload is skipped. That is TellTime, which the
                // connection's own thread uses up.
                if constexpr (requires { this->Handle(message); }) Handle(message);
            },
            *notice);
    }
}

void MultiplayerClient::SendStates() {
    const double now = Wire::SteadySeconds();
    if (!InRoom() || now < nextStatesTime) return;
    // Keeps a steady beat, but does not catch up after a long frame. Due at 10.00 and run at
    // 10.02, the next is 10.10; run at 10.30, it is 10.35.
    nextStatesTime = std::max(nextStatesTime + STATE_INTERVAL, now + STATE_INTERVAL / 2);

    for (const auto& [id, view] : views) {
        if (!view->writeState || !view->IsMine()) continue;
        if (Wire::Values values = view->writeState(); !values.empty()) Send(Wire::SendState{id, time(), values});
    }
}

void MultiplayerClient::Handle(Wire::Joined& joined) {
    // The message is taken whole or not at all: a second one while in a room, or one with too many
    // players, changes nothing.
    if (InRoom() || std::ssize(joined.players) > Wire::MOST_PLAYERS) return;
    if (!IsKnown(joined.actor, joined.players) || !AreDistinct(joined.players)) return;
    localActor_ = joined.actor;
    masterActor = joined.master;
    players_ = std::move(joined.players);
    OnJoinedRoom.Raise();
}

void MultiplayerClient::Handle(Wire::PlayerEntered& entered) {
    // Two players of one number would both be this game's, or drive one kart.
    if (!InRoom() || std::ssize(players_) >= Wire::MOST_PLAYERS || IsKnown(entered.player.actor, players_)) return;
    players_.push_back(entered.player);
    OnPlayerConnected.Raise(entered.player);
}

void MultiplayerClient::Handle(Wire::PlayerLeft& left) {
    const auto found = std::ranges::find(players_, left.actor, &Wire::Player::actor);
    if (found == players_.end()) return;
    // Taken out before the erase, because the event still needs the player.
    const Wire::Player player = std::move(*found);
    players_.erase(found);
    masterActor = left.master;
    OnPlayerDisconnected.Raise(player);
}

void MultiplayerClient::Handle(Wire::Call& call) {
    if (const auto view = views.find(call.view); view != views.end()) view->second->Deliver(call);
}

void MultiplayerClient::Handle(Wire::State& state) {
    // Two readings of one clock differ a little, but nothing arrives before it is sent.
    state.sentTime = std::min(state.sentTime, time());
    if (const auto view = views.find(state.view); view != views.end()) view->second->Deliver(state);
}

#pragma once

#include "platform/multiplayer/ServerConnection.h"
#include "server/rooms/RoomServer.h"

/// A room server on a free port of the loopback address, on a thread of its own.
class RunningServer {
public:
    explicit RunningServer(RoomServer::Options options = {});

    [[nodiscard]] const std::string& address() const { return address_; }

private:
    RoomServer server;
    std::string address_;
    std::jthread thread;
};

/// A player who says exactly what the test wants, true or not. Whatever waits in vain throws.
class ScriptedPeer {
public:
    /// `whileWaiting` is called over and over during a wait; without it the peer sleeps.
    explicit ScriptedPeer(const std::string& serverAddress, std::function<void()> whileWaiting = {});

    /// Returns once it is in a room.
    Wire::Joined Join(std::string version, PlayerProperties properties = {});
    void Send(const Wire::Request& request) { connection.Send(request); }
    void Call(int view, std::string name, Wire::Values arguments = {}, Wire::Receivers to = Wire::Receivers::Others);

    /// The next notice of that kind; others before it are thrown away.
    template <class Message>
    Message Await() {
        while (true) {
            if (Wire::Notice notice = AwaitAny(); auto* message = std::get_if<Message>(&notice)) return *message;
        }
    }
    Wire::Notice AwaitAny();
    Wire::Call AwaitCall(std::string_view name);
    void AwaitEnd();

    /// On the network clock.
    [[nodiscard]] double time() const { return Wire::SteadySeconds() + connection.clockOffset(); }

    int actor = 0;

private:
    void WaitUntil(const std::function<bool()>& condition) const;

    ServerConnection connection;
    std::function<void()> whileWaiting;
};

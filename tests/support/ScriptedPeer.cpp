/*
 * Runs a room server on its own thread and speaks to it as a client whose every message the test
 * chooses. All waits of the peer go through WaitUntil, which polls the connection and throws once
 * its time is up. Received notices are consumed in order, so whatever an await passes over cannot
 * be awaited later.
 */
#include "support/ScriptedPeer.h"

namespace {

constexpr double PATIENCE = 90.0;  ///< seconds

RoomServer::Options OnFreePort(RoomServer::Options options) {
    // Port 0 lets the system pick a free one, so the real address has to be read from the server
    // afterwards.
    options.port = 0;
    return options;
}

}  // namespace

// The thread is the last member: it starts once the server exists, and it is stopped and joined
// before the server is destroyed.
RunningServer::RunningServer(RoomServer::Options options)
    : server(OnFreePort(std::move(options))), address_(server.address()), thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) server.Serve();
      }) {}

ScriptedPeer::ScriptedPeer(const std::string& serverAddress, std::function<void()> whileWaiting)
    : connection(ServerConnection::Endpoint::Parse(serverAddress).value()), whileWaiting(std::move(whileWaiting)) {
    // A connection that has already ended also finishes this wait.
    WaitUntil([this] { return connection.status() != ServerConnection::Status::Connecting; });
}

Wire::Joined ScriptedPeer::Join(std::string version, PlayerProperties properties) {
    Send(Wire::CreateRoom{std::move(version), std::move(properties)});
    const auto joined = Await<Wire::Joined>();
    actor = joined.actor;
    return joined;
}

void ScriptedPeer::Call(int view, std::string name, Wire::Values arguments, Wire::Receivers to) {
    Send(Wire::SendCall{view, std::move(name), to, std::move(arguments)});
}

Wire::Notice ScriptedPeer::AwaitAny() {
    std::optional<Wire::Notice> notice;
    WaitUntil([&] { return (notice = connection.Receive()).has_value(); });
    return *notice;
}

Wire::Call ScriptedPeer::AwaitCall(std::string_view name) {
    std::optional<Wire::Notice> notice;
    WaitUntil([&] {
        // Takes all that has arrived before waiting again, but stops at the match, so later
        // notices stay in the queue.
        while ((notice = connection.Receive())) {
            if (const auto* call = std::get_if<Wire::Call>(&*notice); call && call->name == name) return true;
        }
        return false;
    });
    return std::get<Wire::Call>(*notice);
}

void ScriptedPeer::AwaitEnd() {
    WaitUntil([this] { return connection.status() == ServerConnection::Status::Ended; });
}

void ScriptedPeer::WaitUntil(const std::function<bool()>& condition) const {
    // Each wait gets the full time anew, so Await, which waits once per notice, can last longer
    // than PATIENCE in total.
    const double deadline = Wire::SteadySeconds() + PATIENCE;
    while (!condition()) {
        if (Wire::SteadySeconds() > deadline) throw std::runtime_error("a scripted peer waited in vain");
        whileWaiting ? whileWaiting() : std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

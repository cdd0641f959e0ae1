/*
 * Serves one connection on its own thread, which resolves the address, connects and then loops
 * until the server hangs up, a packet is refused, the game stalls or the goodbye is done. The
 * game's thread shares the socket and the inbox with it under the mutex, and reads status and
 * clock offset as atomics. Clock answers are used up on arrival; other notices wait in the inbox
 * for Receive.
 */
#include "platform/multiplayer/ServerConnection.h"

#include "engine/base/Text.h"

namespace {

constexpr Wire::Socket::Peer SERVER = 0;
constexpr int LAST_PORT = 65535;
constexpr int SERVICE_INTERVAL_MS = 10;
constexpr std::size_t MOST_WAITING_NOTICES = 8192;
/// Of the server's clock, taken at the shorter interval so that the shared clock settles soon after connecting.
constexpr int FIRST_READINGS = 12;

// Seconds.
constexpr double GOODBYE_PATIENCE = 1.0;
/// A game that has hung leaves its room before the others give the room up.
constexpr double LONGEST_STALL = 60.0;
constexpr double FIRST_READINGS_INTERVAL = 0.1;
constexpr double READINGS_INTERVAL = 1.0;

}  // namespace

std::optional<ServerConnection::Endpoint> ServerConnection::Endpoint::Parse(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    // Without a colon the default port applies; "host:80" gives 80, while "host:0" and "a:b:1"
    // give nothing.
    const std::optional<int> port = parts.size() == 1 ? Wire::DEFAULT_PORT : Text::Parse<int>(parts[1]);
    if (parts.size() > 2 || parts[0].empty() || !port || *port < 1 || *port > LAST_PORT) return std::nullopt;
    return Endpoint{parts[0], *port};
}

ServerConnection::ServerConnection(Endpoint server)
    : thread([this, server = std::move(server)](const std::stop_token& stop) {
          Run(stop, server);
          // Set after Run has returned, so it also covers an address that does not resolve.
          status_ = Status::Ended;
      }) {}

void ServerConnection::Send(const Wire::Request& request) {
    const Wire::Packet packet = Wire::Encode(request);
    const std::scoped_lock lock(mutex);
    socket.Send(SERVER, packet);
    socket.Flush();
}

std::optional<Wire::Notice> ServerConnection::Receive() {
    const std::scoped_lock lock(mutex);
    // Each call counts as a sign of life, even one that finds nothing. Serve ends the connection
    // after 60 seconds without one.
    lastReceiveCall = Wire::SteadySeconds();
    if (inbox.empty()) return std::nullopt;
    std::optional<Wire::Notice> notice = std::move(inbox.front());
    inbox.pop_front();
    return notice;
}

void ServerConnection::Run(const std::stop_token& stop, const Endpoint& server) {
    const auto address = Wire::Socket::Address::Resolve(server.host, server.port);
    if (!address) return;

    std::unique_lock lock(mutex);
    socket.Connect(*address);
    std::optional<double> giveUpAt;
    while (Serve()) {
        if (stop.stop_requested() && !giveUpAt) {
            // Once linked, the server has a second to confirm the goodbye. Otherwise the deadline
            // is now, and the next test leaves the loop.
            giveUpAt = Wire::SteadySeconds() + (linked ? GOODBYE_PATIENCE : 0.0);
            socket.Disconnect(SERVER);
        }
        if (giveUpAt && Wire::SteadySeconds() >= *giveUpAt) break;
        AskTimeWhenDue();
        socket.Flush();
        // The wait runs unlocked, or Send and Receive could be held up for its whole length.
        lock.unlock();
        socket.Wait(SERVICE_INTERVAL_MS);
        lock.lock();
    }
    socket.Drop(SERVER);
}

bool ServerConnection::Serve() {
    while (const auto event = socket.Poll()) {
        using enum Wire::Socket::Event::Kind;
        if (event->kind == Disconnected || (event->kind == Received && !Accept(event->bytes))) return false;
        linked = true;
    }
    return Wire::SteadySeconds() - lastReceiveCall < LONGEST_STALL;
}

bool ServerConnection::Accept(const Wire::Bytes& packet) {
    std::optional<Wire::Notice> notice = Wire::DecodeNotice(packet);
    // A full inbox ends the connection instead of losing a single notice unseen.
    if (!notice || inbox.size() >= MOST_WAITING_NOTICES) return false;

    if (const auto* reading = std::get_if<Wire::TellTime>(&*notice)) {
        clock.AddReading(reading->localTime, reading->serverTime, Wire::SteadySeconds());
        // Stored before the status, so whoever sees Connected also finds a measured offset.
        clockOffset_ = clock.offset();
        status_ = Status::Connected;
    } else {
        inbox.push_back(std::move(*notice));
    }
    return true;
}

void ServerConnection::AskTimeWhenDue() {
    const double now = Wire::SteadySeconds();
    // The count is of readings kept, so when a clock jump discards old ones, the short interval
    // returns until there are 12 again.
    const double interval = clock.readingCount() < FIRST_READINGS ? FIRST_READINGS_INTERVAL : READINGS_INTERVAL;
    if (!linked || now - askedTimeAt < interval) return;
    askedTimeAt = now;
    socket.Send(SERVER, Wire::Encode(Wire::AskTime{now}));
}

/*
 * Passes UDP datagrams between one game and one server through a single loopback socket, dropping
 * some and holding the rest for a random time. A background thread alternates between reading at
 * most one datagram into a queue sorted by due time and sending whatever is due. Once it runs,
 * only that thread touches the queue, the random generator and the game's address, so they need no
 * lock.
 */
#include "online/LossyRelay.h"

#include <poll.h>
#include <unistd.h>

#include "platform/multiplayer/ServerConnection.h"

namespace {

constexpr std::size_t LARGEST_DATAGRAM = 4096;

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

LossyRelay::LossyRelay(const std::string& serverAddress, Weather weather, unsigned seed)
    : weather(weather),
      random(seed),
      udp(socket(AF_INET, SOCK_DGRAM, 0)),
      server(Loopback(ServerConnection::Endpoint::Parse(serverAddress).value().port)) {
    sockaddr_in anyPort = Loopback(0);
    if (bind(udp, Generic(anyPort), sizeof anyPort) != 0) throw std::system_error(errno, std::generic_category());
    thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // The wait is at most a millisecond, so due datagrams still leave and a stop is
            // noticed when nothing arrives.
            if (pollfd readable{udp, POLLIN}; poll(&readable, 1, 1) > 0) TakeOne();
            SendDue();
        }
    });
}

LossyRelay::~LossyRelay() {
    // Assigning an empty jthread stops and joins the old one, so the socket closes only after its
    // last use.
    thread = {};
    close(udp);
}

std::string LossyRelay::address() const {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(udp, Generic(bound), &size);
    return "127.0.0.1:" + std::to_string(ntohs(bound.sin_port));
}

void LossyRelay::TakeOne() {
    std::vector<char> bytes(LARGEST_DATAGRAM);
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t length = recvfrom(udp, bytes.data(), bytes.size(), 0, Generic(from), &size);
    if (length < 0 || std::bernoulli_distribution(weather.loss)(random)) return;
    bytes.resize(length);

    const bool fromServer = from.sin_port == server.sin_port;
    if (!fromServer) game = from;
    // Each datagram draws its own delay, so a later one can overtake: 0.1 with a jitter of 0.05
    // gives 0.05 to 0.15 seconds.
    const double delay = weather.delay + std::uniform_real_distribution(-weather.jitter, weather.jitter)(random);
    inFlight.emplace(Wire::SteadySeconds() + delay, Datagram{fromServer ? game : server, std::move(bytes)});
}

void LossyRelay::SendDue() {
    while (!inFlight.empty() && inFlight.begin()->first <= Wire::SteadySeconds()) {
        auto [to, bytes] = inFlight.extract(inFlight.begin()).mapped();
        sendto(udp, bytes.data(), bytes.size(), 0, Generic(to), sizeof to);
    }
}

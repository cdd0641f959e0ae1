#include "server/rooms/RoomServer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"

namespace {

constexpr int LONGEST_WAIT_MS = 10;
/// What arrives within one is answered together.
constexpr auto TURN = std::chrono::milliseconds(1);
/// So that a flood cannot keep the server from its other duties.
constexpr int MOST_EVENTS_A_TURN = 4096;
constexpr std::size_t LONGEST_BACKLOG = 8192;  ///< packets
/// A message counts against the rate once for every so many bytes; no state or call of a race is longer. Counted by
/// messages alone, three peers could send a player more than its link carries, and have it dropped for the packets
/// that pile up. At the usual rate they send it at most 77 KB a second, which ENet delivers to a player up to 0.8
/// seconds away.
constexpr double MESSAGE_BYTES = 64.0;

// Seconds.
constexpr double BURST = 5.0;  ///< how far ahead of its rate a client may get
constexpr double INSPECTION_INTERVAL = 1.0;
constexpr double LONGEST_WITHOUT_ROOM = 60.0;

Wire::Socket Listen(const RoomServer::Options& options) {
    const auto address = Wire::Socket::Address::Resolve(options.address, options.port);
    if (!address) throw std::runtime_error("there is no IPv4 address " + options.address + " to listen on");
    // The socket lets a few more through than are admitted, so that they are refused at once and on the record.
    return {*address, options.mostClients, 2 * options.mostClientsPerAddress};
}

}  // namespace

RoomServer::RoomServer(const Options& options)
    : options(options),
      socket(Listen(options)),
      directory(options.limits, [this](Peer peer, const Wire::Packet& packet) { socket.Send(peer, packet); }) {}

RoomServer::~RoomServer() {
    for (const auto& [peer, visitor] : visitors) socket.Drop(peer);
}

void RoomServer::Serve() {
    // Each exchange with the network visits the slot of every peer, whether it has anything to say or not. A busy
    // server that exchanged for every datagram would spend its time visiting, so it takes what has arrived in turns.
    const auto turnEnds = std::chrono::steady_clock::now() + TURN;
    int events = 0;
    for (auto event = socket.Poll(); event; event = socket.PollReceived()) {
        switch (event->kind) {
            using enum Wire::Socket::Event::Kind;
            case Connected: Admit(event->peer, event->protocol); break;
            case Disconnected: Forget(event->peer); break;
            case Received:
                if (const auto offence = Receive(event->peer, event->bytes)) Drop(event->peer, *offence);
                break;
        }
        // What is left waits for the next turn.
        if (++events == MOST_EVENTS_A_TURN) break;
    }
    if (Now() >= nextInspection) DropLaggards();
    if (events == 0) {
        socket.Wait(LONGEST_WAIT_MS);
    } else {
        socket.Flush();
        std::this_thread::sleep_until(turnEnds);
    }
}

void RoomServer::Admit(Peer peer, std::uint32_t protocol) {
    const Wire::Socket::Address address = socket.AddressOf(peer);
    const auto neighbours =
        std::ranges::count(visitors, address.host, [](const auto& entry) { return entry.second.address.host; });
    if (protocol != Wire::PROTOCOL) return Drop(peer, "speaks another protocol");
    if (neighbours >= options.mostClientsPerAddress) return Drop(peer, "is one too many from its address");

    visitors[peer] = {address, Now()};
    Log::Info("Client {} connected from {}", peer, address.ToString());
}

RoomDirectory::Offence RoomServer::Receive(Peer peer, const Wire::Bytes& packet) {
    const double now = Now();
    double& paidOffAt = visitors.at(peer).paidOffAt;
    const double weight = std::max(1.0, static_cast<double>(packet.size()) / MESSAGE_BYTES);
    paidOffAt = std::max(paidOffAt, now) + weight / options.messagesPerSecond;
    if (paidOffAt > now + BURST) return "sent too many messages";
    if (std::ssize(packet) > options.largestPacket) return "sent too large a packet";

    std::optional<Wire::Request> request = Wire::DecodeRequest(packet);
    if (!request) return "sent a malformed packet";
    return directory.Handle(peer, std::move(*request), now);
}

void RoomServer::Forget(Peer peer) {
    directory.Remove(peer);
    visitors.erase(peer);
}

void RoomServer::Drop(Peer peer, std::string_view offence) {
    Log::Info("Refused client {} at {}: it {}", peer, socket.AddressOf(peer).ToString(), offence);
    socket.Drop(peer);
    Forget(peer);
}

void RoomServer::DropLaggards() {
    const double now = Now();
    nextInspection = now + INSPECTION_INTERVAL;
    for (auto next = visitors.begin(); next != visitors.end();) {
        const auto [peer, visitor] = *next++;
        if (socket.BacklogOf(peer) > LONGEST_BACKLOG) {
            Drop(peer, "lets packets pile up");
        } else if (!directory.IsInRoom(peer) && now - visitor.connectedAt > LONGEST_WITHOUT_ROOM) {
            Drop(peer, "never joined a room");
        }
    }
}

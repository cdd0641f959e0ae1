#include "platform/multiplayer/wire/Socket.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <system_error>

#include "platform/multiplayer/wire/Datagram.h"

namespace Wire {
namespace {

enum Channel { RELIABLE, FLEETING, CHANNELS };

// A peer that answers nothing is given up between these two, the sooner the quicker it used to answer.
constexpr int SHORTEST_PATIENCE_MS = 5'000;
constexpr int LONGEST_PATIENCE_MS = 10'000;
constexpr int PING_INTERVAL_MS = 500, PING_SPREAD_MS = 128;
constexpr int MOST_BYTES_OUT_OF_ORDER = 64 * 1024;
/// What a full server receives in a quarter of a second. The system may grant less.
constexpr int RECEIVE_BUFFER_BYTES = 4 * 1024 * 1024;

ENetAddress ToENet(Socket::Address address) {
    return {address.host, static_cast<enet_uint16>(address.port)};
}

/// 1 discards the datagram that has just arrived.
int Screen(ENetHost* host, ENetEvent*) {
    return ClaimsTooManyFragments({host->receivedData, host->receivedDataLength}) ? 1 : 0;
}

ENetHost* Open(const Socket::Address* listenOn, int peers) {
    [[maybe_unused]] static const int initialised = enet_initialize();
    const ENetAddress address = listenOn ? ToENet(*listenOn) : ENetAddress{};
    ENetHost* host = enet_host_create(listenOn ? &address : nullptr, peers, CHANNELS, 0, 0);
    if (!host) {
        throw std::system_error(errno, std::generic_category(),
                                listenOn ? "cannot listen on " + listenOn->ToString() : "cannot open a socket");
    }
    host->intercept = Screen;
    host->maximumPacketSize = Socket::LARGEST_PACKET;
    host->maximumWaitingData = MOST_BYTES_OUT_OF_ORDER;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, RECEIVE_BUFFER_BYTES);
    fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    return host;
}

void Tune(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, SHORTEST_PATIENCE_MS, LONGEST_PATIENCE_MS);
    // Peers that ping in step answer in step, which holds up a full server for a moment every half second, and keeps
    // them in step. Pinging each at a rate of its own spreads them out.
    enet_peer_ping_interval(&peer, PING_INTERVAL_MS + static_cast<int>(peer.incomingPeerID) % PING_SPREAD_MS);
    // ENet takes jitter for congestion and sheds unreliable packets; a race sends too few to congest anything.
    peer.packetThrottleDeceleration = 0;
}

}  // namespace

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<Socket::Address> Socket::Address::Resolve(const std::string& hostName, int port) {
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) return std::nullopt;
    return Address{address.host, port};
}

std::string Socket::Address::ToString() const {
    const ENetAddress address = ToENet(*this);
    std::array<char, sizeof "255.255.255.255"> text{};
    enet_address_get_host_ip(&address, text.data(), text.size());
    return fmt::format("{}:{}", text.data(), port);
}

void Socket::Closer::operator()(ENetHost* host) const {
    enet_host_destroy(host);
}

Socket::Socket(int peers) : host(Open(nullptr, peers)) {}

Socket::Socket(Address listenOn, int peers, int peersPerHost) : host(Open(&listenOn, peers)) {
    host->duplicatePeers = peersPerHost;
}

Socket::Address Socket::address() const {
    return {host->address.host, host->address.port};
}

Socket::Address Socket::AddressOf(Peer peer) const {
    const ENetAddress& address = host->peers[peer].address;
    return {address.host, address.port};
}

std::size_t Socket::BacklogOf(Peer peer) const {
    ENetPeer& remote = host->peers[peer];
    std::size_t backlog = enet_list_size(&remote.outgoingCommands) + enet_list_size(&remote.sentReliableCommands);
    for (ENetChannel& channel : std::span(remote.channels, remote.channelCount)) {
        backlog += enet_list_size(&channel.incomingReliableCommands);
        backlog += enet_list_size(&channel.incomingUnreliableCommands);
    }
    return backlog;
}

Socket::Peer Socket::Connect(Address server, std::uint32_t protocol) {
    const ENetAddress address = ToENet(server);
    const ENetPeer* peer = enet_host_connect(host.get(), &address, CHANNELS, protocol);
    if (!peer) throw std::runtime_error("the socket has no peer left for " + server.ToString());
    return static_cast<Peer>(peer - host->peers);
}

void Socket::Disconnect(Peer peer) {
    enet_peer_disconnect_later(&host->peers[peer], 0);
}

void Socket::Drop(Peer peer) {
    enet_peer_disconnect_now(&host->peers[peer], 0);
}

void Socket::Send(Peer peer, const Packet& packet) {
    const enet_uint32 flags = packet.reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* copy = enet_packet_create(packet.bytes.data(), packet.bytes.size(), flags);
    if (copy && enet_peer_send(&host->peers[peer], packet.reliable ? RELIABLE : FLEETING, copy) != 0) {
        enet_packet_destroy(copy);
    }
}

void Socket::Flush() {
    enet_host_flush(host.get());
}

void Socket::Wait(int milliseconds) const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(host->socket, &condition, milliseconds);
}

std::optional<Socket::Event> Socket::Poll() {
    ENetEvent happened{};
    // A stray datagram makes the service call fail, which says nothing about the connections.
    if (enet_host_service(host.get(), &happened, 0) <= 0 && enet_host_check_events(host.get(), &happened) <= 0) {
        return std::nullopt;
    }
    return Translate(happened);
}

std::optional<Socket::Event> Socket::PollReceived() {
    ENetEvent happened{};
    if (enet_host_check_events(host.get(), &happened) <= 0) return std::nullopt;
    return Translate(happened);
}

Socket::Event Socket::Translate(_ENetEvent& happened) {
    Event event{.peer = static_cast<Peer>(happened.peer - host->peers), .protocol = happened.data};
    if (happened.type == ENET_EVENT_TYPE_CONNECT) {
        event.kind = Event::Kind::Connected;
        Tune(*happened.peer);
    } else if (happened.type == ENET_EVENT_TYPE_DISCONNECT) {
        event.kind = Event::Kind::Disconnected;
    } else {
        event.bytes.assign(happened.packet->data, happened.packet->data + happened.packet->dataLength);
        enet_packet_destroy(happened.packet);
    }
    return event;
}

}  // namespace Wire
